/*
 * Moves a node in a straight line by writing start plus delta times progress, not by adding to its
 * current position.
 */
#include "platform/actions/move_actions.h"

#include "platform/base/create.h"
#include "platform/scene/node.h"

namespace platform {

MoveBy* MoveBy::create(float seconds, const Vec2& delta) {
  return createAndInit<MoveBy>(seconds, delta);
}

bool MoveBy::init(float seconds, const Vec2& delta) {
  delta_ = delta;
  return initWithDuration(seconds);
}

void MoveBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getPosition();
}

void MoveBy::update(float t) {
  if (target_) target_->setPosition(start_ + delta_ * t);
}

MoveTo* MoveTo::create(float seconds, const Vec2& position) {
  return createAndInit<MoveTo>(seconds, position);
}

bool MoveTo::init(float seconds, const Vec2& position) {
  end_ = position;
  return initWithDuration(seconds);
}

void MoveTo::startWithTarget(Node* target) {
  // Must run before the subtraction, because it records start_: going from (4, 0) to (10, 0) gives
  // a delta of (6, 0).
  MoveBy::startWithTarget(target);
  delta_ = end_ - start_;
}

}  // namespace platform
