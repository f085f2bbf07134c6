#include "platform/web/page_url_opener.h"

#include <emscripten.h>

#include "platform/base/log.h"
#include "platform/runtime/desktop_url_opener.h"

namespace platform {

bool PageUrlOpener::open(const std::string& url) {
  if (!DesktopUrlOpener::isAllowed(url)) {
    log("url: refused a link that is not http, https or mailto");
    return false;
  }
  // With noopener the browser answers null whether or not the tab opened.
  EM_ASM({ window.open(UTF8ToString($0), "_blank", "noopener,noreferrer"); }, url.c_str());
  return true;
}

}  // namespace platform
