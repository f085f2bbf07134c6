#pragma once
// Opens links in a new tab of the browser: the web build's URL opener.
// It cannot tell whether the tab opened (the browser does not say).

#include <string>

#include "platform/runtime/device.h"

namespace platform {

// The same links as the desktop's opener (http, https, mailto); the new tab
// gets no handle back to the game's page.
class PageUrlOpener : public UrlOpener {
 public:
  bool open(const std::string& url) override;
};

}  // namespace platform
