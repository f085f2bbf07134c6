/*
 * Wraps a timed action and bends its progress: the wrapper keeps the time, and each update()
 * passes the eased value to the inner action, which is never stepped itself. Both share one
 * target, so starting and stopping go to both.
 */
#include "platform/actions/ease_actions.h"

#include <cmath>

#include "platform/base/create.h"

namespace platform {

bool ActionEase::init(ActionInterval* action, float rate) {
  if (!action || rate <= 0) return false;
  inner_ = action;
  rate_ = rate;
  // The duration is copied here; changing the inner action's later does not alter the wrapper's.
  return initWithDuration(action->getDuration());
}

void ActionEase::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  inner_->startWithTarget(target);
}

void ActionEase::stop() {
  // Skips an inner action that has no target, either not started or already stopped.
  if (inner_->getTarget()) inner_->stop();
  ActionInterval::stop();
}

// progressTo() rather than update(), so a timed inner action's elapsed time matches the eased
// progress.
void ActionEase::update(float t) { inner_->progressTo(ease(t)); }

EaseIn* EaseIn::create(ActionInterval* action, float rate) {
  if (!action) return nullptr;
  return createAndInit<EaseIn>(action, rate);
}

// Slow at first for rates above 1: rate 2 turns 0.5 into 0.25.
float EaseIn::ease(float t) const { return std::pow(t, rate_); }

EaseIn* EaseIn::reverse() const {
  ActionInterval* r = inner_->reverse();
  // Null when the inner action has no reverse. Rate 2 becomes 0.5, which gives the curve of an
  // EaseOut with rate 2.
  return r ? create(r, 1 / rate_) : nullptr;
}

EaseOut* EaseOut::create(ActionInterval* action, float rate) {
  if (!action) return nullptr;
  return createAndInit<EaseOut>(action, rate);
}

// The inverse curve of EaseIn: rate 2 turns 0.25 into 0.5.
float EaseOut::ease(float t) const { return std::pow(t, 1 / rate_); }

EaseOut* EaseOut::reverse() const {
  ActionInterval* r = inner_->reverse();
  return r ? create(r, 1 / rate_) : nullptr;
}

}  // namespace platform
