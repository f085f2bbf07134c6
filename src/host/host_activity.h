#pragma once
// The host activity: the program around the game on the phone, reached the
// way the phone's engine reaches its activity, by static calls of methods
// named on the activity class. The game calls four of them:
//
//   "keepScreenON", "keepScreenOFF"   void
//   "isAndroidRU"                      boolean
//   "getPersonalAdState"               int
//
// A call that cannot be made (unknown class or method) answers false or 0.
// Main thread only; every call is synchronous.
#include <string>

#include "platform/base/current.h"

namespace host {

// The class the game's calls name.
inline constexpr const char* kActivityClass = "org/starloom/game/AppActivity";

class HostActivity {
 public:
  virtual ~HostActivity() = default;
  virtual void callStaticVoidMethod(const std::string& class_name, const std::string& method) = 0;
  virtual bool callStaticBooleanMethod(const std::string& class_name, const std::string& method) = 0;
  virtual int callStaticIntMethod(const std::string& class_name, const std::string& method) = 0;

  // The activity in use: the one set last, else the desktop stand-in. The
  // caller keeps ownership of one it sets; nullptr returns to the stand-in.
  static platform::Current<HostActivity> inUse;
  static HostActivity& current() { return inUse.get(); }
  static void setCurrent(HostActivity* activity) { inUse.set(activity); }
};

}  // namespace host
