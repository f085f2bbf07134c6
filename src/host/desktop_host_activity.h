#pragma once
// The host activity of the desktop program.
//
//   keepScreenON / keepScreenOFF   inhibit / release the screen saver
//   isAndroidRU                     whether to act as a phone set up for Russia
//   getPersonalAdState              the answer of the personal-ads consent check:
//                                   3 ask, 1 or 4 allowed, anything else refused
//
// The two answers come from settings the desktop program makes (its command
// line); unset ones fall back to the environment variables
// STARLOOM_ANDROID_RU (1/0, true/false, yes/no, on/off) and
// STARLOOM_AD_CONSENT (a whole number), then to what a first-time player
// meets: not Russian, state 3. An unreadable variable is logged and ignored.
#include <optional>

#include "host/host_activity.h"

namespace host {

struct DesktopHostSettings {
  std::optional<bool> android_ru;
  std::optional<int> personal_ad_state;
};

class DesktopHostActivity : public HostActivity {
 public:
  static DesktopHostActivity& instance();

  void setSettings(const DesktopHostSettings& settings) { settings_ = settings; }

  void callStaticVoidMethod(const std::string& class_name, const std::string& method) override;
  bool callStaticBooleanMethod(const std::string& class_name, const std::string& method) override;
  int callStaticIntMethod(const std::string& class_name, const std::string& method) override;

  bool isAndroidRU() const;
  int getPersonalAdState() const;

 private:
  DesktopHostSettings settings_;
};

}  // namespace host
