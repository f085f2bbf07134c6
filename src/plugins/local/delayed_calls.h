#pragma once
// Calls run later on the main thread by the director's scheduler, so they
// happen only while the director steps. Keyed: a key asked for again
// replaces its waiting call. Destroying the object cancels what waits.
//
//   DelayedCalls calls;
//   calls.after(0.5f, "sign_in", [this] { finish_sign_in(); });
//   calls.post([this] { deliver(); });  // in the next frame
#include <functional>
#include <string>

#include "platform/base/ref_ptr.h"

namespace plugins {

class DelayedCalls {
 public:
  DelayedCalls();
  ~DelayedCalls();
  DelayedCalls(const DelayedCalls&) = delete;
  DelayedCalls& operator=(const DelayedCalls&) = delete;

  void after(float seconds, const std::string& key, std::function<void()> call);
  // Once per call, in the next frame, in posting order.
  void post(std::function<void()> call);
  // Every `seconds` until cancelled.
  void every(float seconds, const std::string& key, std::function<void()> call);
  void cancel(const std::string& key);
  bool isWaiting(const std::string& key) const;

 private:
  platform::RefPtr<platform::Ref> target_;
  unsigned posted_ = 0;
};

}  // namespace plugins
