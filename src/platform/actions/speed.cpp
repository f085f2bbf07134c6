/*
 * Wraps an action and scales the frame time passed to it, leaving the inner action to decide when
 * both are done.
 */
#include "platform/actions/speed.h"

#include "platform/base/create.h"

namespace platform {

Speed* Speed::create(ActionInterval* action, float speed) {
  if (!action) return nullptr;
  return createAndInit<Speed>(action, speed);
}

bool Speed::init(ActionInterval* action, float speed) {
  inner_ = action;
  speed_ = speed;
  return action != nullptr;
}

void Speed::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  inner_->startWithTarget(target);
}

void Speed::stop() {
  if (inner_->getTarget()) inner_->stop();
  Action::stop();
}

// At speed 2 a 0.1-second frame advances the inner action by 0.2; at speed 0 it stands still.
void Speed::step(float dt) { inner_->step(dt * speed_); }

Speed* Speed::reverse() const {
  ActionInterval* r = inner_->reverse();
  return r ? create(r, speed_) : nullptr;
}

}  // namespace platform
