#pragma once
// Repeat an action a number of times, or for ever.
// It does not reverse the action between rounds.
//
// Repeat runs an action a number of times in a row (restarting it on its
// target each time); RepeatForever until it is stopped. Both carry the time
// left over at the end of a round into the next.
#include "platform/actions/action_interval.h"
#include "platform/base/ref_ptr.h"

namespace platform {

class Repeat : public ActionInterval {
 public:
  static Repeat* create(FiniteTimeAction* action, unsigned times);
  bool init(FiniteTimeAction* action, unsigned times);

  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;
  Repeat* clone() const override { return create(inner_->clone(), times_); }
  Repeat* reverse() const override;

 private:
  RefPtr<FiniteTimeAction> inner_;
  unsigned times_ = 1;
  unsigned rounds_done_ = 0;
};

class RepeatForever : public Action {
 public:
  static RepeatForever* create(ActionInterval* action);
  bool init(ActionInterval* action);

  void startWithTarget(Node* target) override;
  void stop() override;
  void step(float dt) override;
  bool isDone() const override { return false; }
  RepeatForever* clone() const override { return create(inner_->clone()); }
  RepeatForever* reverse() const override;
  ActionInterval* getInnerAction() const { return inner_.get(); }

 private:
  RefPtr<ActionInterval> inner_;
};

}  // namespace platform
