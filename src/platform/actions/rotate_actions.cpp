/*
 * Turns a node by writing its starting angle plus a share of a delta. RotateTo reuses RotateBy's
 * update and only works out that delta when it starts.
 */
#include "platform/actions/rotate_actions.h"

#include <cmath>

#include "platform/base/create.h"
#include "platform/scene/node.h"

namespace platform {

RotateBy* RotateBy::create(float seconds, float degrees) {
  return createAndInit<RotateBy>(seconds, degrees);
}

bool RotateBy::init(float seconds, float degrees) {
  delta_ = degrees;
  return initWithDuration(seconds);
}

void RotateBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getRotation();
}

void RotateBy::update(float t) {
  if (target_) target_->setRotation(start_ + delta_ * t);
}

RotateTo* RotateTo::create(float seconds, float degrees) {
  return createAndInit<RotateTo>(seconds, degrees);
}

bool RotateTo::init(float seconds, float degrees) {
  end_ = degrees;
  return initWithDuration(seconds);
}

void RotateTo::startWithTarget(Node* target) {
  RotateBy::startWithTarget(target);
  // The difference brought into [-180, 180), so the turn is never the long way.
  delta_ = std::fmod(end_ - start_, 360.0f);
  // From 350 to 10, fmod leaves -340, which becomes +20, so the node ends at 370, the same
  // direction as 10. An exact half turn becomes -180.
  if (delta_ >= 180) delta_ -= 360;
  if (delta_ < -180) delta_ += 360;
}

}  // namespace platform
