#pragma once
// Device queries: language, screen density, opening a URL.
// Nothing of the phone's hardware beyond these.

#include <string>

namespace platform {

// Opens links in the user's browser or mail program.
class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // False when the link was refused or could not be handed on.
  virtual bool open(const std::string& url) = 0;
};

// What the game asks of the machine it runs on. Main thread only.
class Device {
 public:
  // Two-letter language code from LC_ALL, LC_MESSAGES or LANG, the first one
  // set ("ru_RU.UTF-8" gives "ru"); "en" when none names a language ("C", "POSIX").
  static std::string languageCode();
  // What languageCode answers from now on, whatever the locale says (the
  // desktop program's --language); "" returns to the locale.
  static void setLanguageCode(std::string code);

  // Screen density in dots per inch; the window sets it, 160 until then.
  static int dpi();
  static void setDpi(int dpi);

  // Opens a link through the opener in use (the desktop opener unless one is set).
  static bool openURL(const std::string& url);
  // The caller keeps ownership; nullptr returns to the desktop opener.
  static void setUrlOpener(UrlOpener* opener);
};

}  // namespace platform
