#pragma once
// Easing: bends the progress of an inner action (ease-in t^r, ease-out t^(1/r)).
// Only these two curves; no bounce, elastic or back easing.
//
// Easing: the inner action's progress is a curve of the outer's.
//   EaseIn(rate):  t^rate        (slow start)
//   EaseOut(rate): t^(1/rate)    (slow end)
#include "platform/actions/action_interval.h"
#include "platform/base/ref_ptr.h"

namespace platform {

class ActionEase : public ActionInterval {
 public:
  bool init(ActionInterval* action, float rate);
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;
  ActionInterval* getInnerAction() const { return inner_.get(); }
  float getRate() const { return rate_; }

 protected:
  virtual float ease(float t) const = 0;

  RefPtr<ActionInterval> inner_;
  float rate_ = 1;
};

class EaseIn : public ActionEase {
 public:
  static EaseIn* create(ActionInterval* action, float rate);
  EaseIn* clone() const override { return create(inner_->clone(), rate_); }
  EaseIn* reverse() const override;

 protected:
  float ease(float t) const override;
};

class EaseOut : public ActionEase {
 public:
  static EaseOut* create(ActionInterval* action, float rate);
  EaseOut* clone() const override { return create(inner_->clone(), rate_); }
  EaseOut* reverse() const override;

 protected:
  float ease(float t) const override;
};

}  // namespace platform
