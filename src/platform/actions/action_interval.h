#pragma once
// The base of timed actions: duration, elapsed seconds, progress from 0 to 1.
// It changes nothing by itself; subclasses say what progress means.
//
// The base of timed actions: a duration, the seconds elapsed since the
// start, and the target. Subclasses override update(t) (t from 0 to 1, 1
// exactly on the last step) and, when they read the target's state at the
// start, startWithTarget (calling the base first).
//
//   class Orbit : public ActionInterval {
//     bool init(float d) { return initWithDuration(d); }
//     void update(float t) override { ... getElapsed() ... }
//   };
#include "platform/actions/action.h"

namespace platform {

class ActionInterval : public FiniteTimeAction {
 public:
  // False for a negative duration.
  bool initWithDuration(float seconds);

  float getElapsed() const { return static_cast<float>(elapsed_); }
  bool isDone() const override;
  void step(float dt) override;
  void startWithTarget(Node* target) override;
  void progressTo(float t) override;

  ActionInterval* clone() const override = 0;
  ActionInterval* reverse() const override { return nullptr; }

 private:
  double elapsed_ = 0;
};

}  // namespace platform
