/*
 * Answers the device queries from file-level state that the setters change; an empty language
 * falls back to the environment, a null opener to the desktop one.
 */
#include "platform/runtime/device.h"

#include <cctype>
#include <cstdlib>

#include "platform/runtime/desktop_url_opener.h"

namespace platform {
namespace {

int g_dpi = 160;
std::string g_language;  // set by the program; "" reads the locale
UrlOpener* g_opener = nullptr;

// Keeps the leading letters, lowered: "pt-BR" gives "pt", "C.UTF-8" gives "c" and "_x" gives an
// empty code.
std::string languageOf(const std::string& locale) {
  std::string code;
  for (char c : locale) {
    if (!std::isalpha(static_cast<unsigned char>(c))) break;
    code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return code;
}

}  // namespace

void Device::setLanguageCode(std::string code) { g_language = std::move(code); }

std::string Device::languageCode() {
  if (!g_language.empty()) return g_language;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (!value || !*value) continue;
    std::string code = languageOf(value);
    // The first variable that is set decides: LC_ALL=C answers "en" without a look at LANG.
    // Three-letter codes pass unchanged.
    if (code.size() < 2 || code.size() > 3 || code == "c") return "en";
    return code;
  }
  return "en";
}

int Device::dpi() { return g_dpi; }

void Device::setDpi(int dpi) {
  // A density of zero or less is ignored and the previous one stays.
  if (dpi > 0) g_dpi = dpi;
}

bool Device::openURL(const std::string& url) {
  static DesktopUrlOpener desktop;
  return (g_opener ? *g_opener : static_cast<UrlOpener&>(desktop)).open(url);
}

void Device::setUrlOpener(UrlOpener* opener) { g_opener = opener; }

}  // namespace platform
