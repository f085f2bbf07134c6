/*
 * Answers the game's named static calls on a desktop. A call passes the class check, then is
 * matched by method name; an unknown class or method is logged and gets false or 0. The two
 * queries take their answer from the settings first, then an environment variable, then a default.
 */
#include "host/desktop_host_activity.h"

#include <SDL.h>

#include <charconv>
#include <cstdlib>
#include <string_view>

#include "base/registry.h"

namespace host {

namespace {

// What a first-time player meets: not Russian, the consent question asked.
constexpr bool kDefaultAndroidRU = false;
constexpr int kDefaultPersonalAdState = 3;

// The match is exact and case-sensitive, so "TRUE" is unreadable. An empty result keeps unreadable
// text apart from a plain no.
std::optional<bool> parse_flag(std::string_view text) {
  for (auto yes : {"1", "true", "yes", "on"})
    if (text == yes) return true;
  for (auto no : {"0", "false", "no", "off"})
    if (text == no) return false;
  return std::nullopt;
}

std::optional<int> parse_int(std::string_view text) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use, so the end check is what rejects "3x";
  // a number too large for int comes back as an error.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// The variable's value read by `parse`; unset or unreadable gives nothing.
template <class Parse>
auto from_environment(const char* name, Parse parse) -> decltype(parse(std::string_view())) {
  const char* text = std::getenv(name);
  if (!text || !*text) return std::nullopt;  // unset, or set to nothing
  auto value = parse(std::string_view(text));
  // The default is used after this, so the log line is the sign that a setting had no effect.
  if (!value) game_log(std::string("ignoring ") + name + "=\"" + text + "\": not a value it takes");
  return value;
}

bool is_activity(const std::string& class_name, const std::string& method) {
  if (class_name == kActivityClass) return true;
  game_log("host activity: no class " + class_name + " for " + method);
  return false;
}

void unknown_method(const std::string& method) { game_log("host activity: no method " + method); }

}  // namespace

DesktopHostActivity& DesktopHostActivity::instance() {
  // Built on the first call and kept until the program ends.
  static DesktopHostActivity activity;
  return activity;
}

void DesktopHostActivity::callStaticVoidMethod(const std::string& class_name, const std::string& method) {
  if (!is_activity(class_name, method)) return;
  if (method == "keepScreenON") {
    SDL_DisableScreenSaver();
  } else if (method == "keepScreenOFF") {
    SDL_EnableScreenSaver();
  } else {
    unknown_method(method);
  }
}

bool DesktopHostActivity::callStaticBooleanMethod(const std::string& class_name, const std::string& method) {
  if (!is_activity(class_name, method)) return false;
  if (method == "isAndroidRU") return isAndroidRU();
  unknown_method(method);
  return false;
}

int DesktopHostActivity::callStaticIntMethod(const std::string& class_name, const std::string& method) {
  if (!is_activity(class_name, method)) return 0;
  if (method == "getPersonalAdState") return getPersonalAdState();
  unknown_method(method);
  return 0;
}

bool DesktopHostActivity::isAndroidRU() const {
  // Tests whether the setting was made, not its value, so an explicit false still overrides the
  // environment.
  if (settings_.android_ru) return *settings_.android_ru;
  return from_environment("STARLOOM_ANDROID_RU", parse_flag).value_or(kDefaultAndroidRU);
}

int DesktopHostActivity::getPersonalAdState() const {
  if (settings_.personal_ad_state) return *settings_.personal_ad_state;
  // The environment is read again at each call; any whole number is accepted, not just the known
  // states.
  return from_environment("STARLOOM_AD_CONSENT", parse_int).value_or(kDefaultPersonalAdState);
}

}  // namespace host
