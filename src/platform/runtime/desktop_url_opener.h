#pragma once
// Opens http, https and mailto links with the desktop's opener.
// It refuses every other scheme and never goes through a shell.

#include <string>

#include "platform/runtime/device.h"

namespace platform {

// Hands http, https and mailto links to xdg-open, started directly (no shell)
// with the link as its one argument. Other schemes are refused.
class DesktopUrlOpener : public UrlOpener {
 public:
  bool open(const std::string& url) override;

  static bool isAllowed(const std::string& url);
};

}  // namespace platform
