#pragma once
// Runs an inner action faster or slower by a changeable factor.
// It does not change the inner action's own duration.
//
// Runs an action faster or slower: the inner action gets the frame time
// multiplied by the speed. The speed may change while it runs.
#include "platform/actions/action_interval.h"
#include "platform/base/ref_ptr.h"

namespace platform {

class Speed : public Action {
 public:
  static Speed* create(ActionInterval* action, float speed);
  bool init(ActionInterval* action, float speed);

  void setSpeed(float speed) { speed_ = speed; }
  float getSpeed() const { return speed_; }
  ActionInterval* getInnerAction() const { return inner_.get(); }

  void startWithTarget(Node* target) override;
  void stop() override;
  void step(float dt) override;
  bool isDone() const override { return inner_->isDone(); }
  Speed* clone() const override { return create(inner_->clone(), speed_); }
  Speed* reverse() const override;

 private:
  RefPtr<ActionInterval> inner_;
  float speed_ = 1;
};

}  // namespace platform
