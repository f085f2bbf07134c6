#pragma once
// Actions that happen at once: call a function, show, hide, remove the target.
// No duration and no easing; put them in a sequence to time them.
//
// Actions that happen at once: done after their first step. In a sequence
// they fire in the frame their moment is reached.
#include <functional>

#include "platform/actions/action.h"

namespace platform {

class ActionInstant : public FiniteTimeAction {
 public:
  bool isDone() const override { return done_; }
  void step(float dt) override;
  void startWithTarget(Node* target) override;
  ActionInstant* clone() const override = 0;

 private:
  bool done_ = false;
};

class CallFunc : public ActionInstant {
 public:
  static CallFunc* create(std::function<void()> function);
  bool init(std::function<void()> function);
  void update(float t) override;
  CallFunc* clone() const override;

 private:
  std::function<void()> function_;
};

class Show : public ActionInstant {
 public:
  static Show* create();
  bool init() { return true; }
  void update(float t) override;
  Show* clone() const override;
  ActionInstant* reverse() const override;
};

class Hide : public ActionInstant {
 public:
  static Hide* create();
  bool init() { return true; }
  void update(float t) override;
  Hide* clone() const override;
  ActionInstant* reverse() const override;
};

// Removes the target from its parent (with cleanup by default).
class RemoveSelf : public ActionInstant {
 public:
  static RemoveSelf* create(bool cleanup = true);
  bool init(bool cleanup);
  void update(float t) override;
  RemoveSelf* clone() const override;

 private:
  bool cleanup_ = true;
};

}  // namespace platform
