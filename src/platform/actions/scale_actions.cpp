/*
 * Scales a node on both axes by writing start plus delta times progress. The deltas are fixed when
 * the action starts, and ScaleBy differs from ScaleTo only in how it works them out.
 */
#include "platform/actions/scale_actions.h"

#include "platform/base/create.h"
#include "platform/scene/node.h"

namespace platform {

ScaleTo* ScaleTo::create(float seconds, float scaleX, float scaleY) {
  return createAndInit<ScaleTo>(seconds, scaleX, scaleY);
}

bool ScaleTo::init(float seconds, float scaleX, float scaleY) {
  end_x_ = scaleX;
  end_y_ = scaleY;
  return initWithDuration(seconds);
}

void ScaleTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_x_ = target->getScaleX();
  start_y_ = target->getScaleY();
  delta_x_ = end_x_ - start_x_;
  delta_y_ = end_y_ - start_y_;
}

void ScaleTo::update(float t) {
  if (target_) target_->setScale(start_x_ + delta_x_ * t, start_y_ + delta_y_ * t);
}

ScaleBy* ScaleBy::create(float seconds, float factorX, float factorY) {
  return createAndInit<ScaleBy>(seconds, factorX, factorY);
}

void ScaleBy::startWithTarget(Node* target) {
  // Needed for the start scales; its deltas are then replaced. Start 2 with factor 3 gives a delta
  // of 4 and ends at 6, and the reverse factor 1/3 leads back to 2.
  ScaleTo::startWithTarget(target);
  // end_ holds the factors here.
  delta_x_ = start_x_ * end_x_ - start_x_;
  delta_y_ = start_y_ * end_y_ - start_y_;
}

ScaleBy* ScaleBy::reverse() const {
  if (end_x_ == 0 || end_y_ == 0) return nullptr;
  return create(getDuration(), 1 / end_x_, 1 / end_y_);
}

}  // namespace platform
