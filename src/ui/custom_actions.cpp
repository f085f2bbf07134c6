/*
 * Computes a node's position on each step of a timed action, for a circular orbit and for a
 * swaying move. The create functions funnel the Vec2 forms into the Vec3 ones, and init stores the
 * parameters. Each update derives the position afresh from those values and the time, so rounding
 * errors do not add up from step to step.
 */
#include "ui/custom_actions.h"

#include <cmath>

#include "platform/base/create.h"
#include "platform/scene/node.h"

MoveByCircle* MoveByCircle::create(float duration, const platform::Vec2& center, float radius, float start_angle,
                                   bool clockwise) {
  return create(duration, platform::Vec3(center), radius, start_angle, clockwise);
}

MoveByCircle* MoveByCircle::create(float duration, const platform::Vec3& center, float radius, float start_angle,
                                   bool clockwise) {
  return platform::createAndInit<MoveByCircle>(duration, center, radius, start_angle, clockwise);
}

bool MoveByCircle::init(float duration, const platform::Vec3& center_, float radius_, float start_angle_,
                        bool clockwise_) {
  if (!initWithDuration(duration)) return false;
  center = center_;
  radius = radius_;
  start_angle = start_angle_;
  clockwise = clockwise_;
  return true;
}

// The copy takes the present direction, including a change by reverse_direction, but starts its
// own time from the beginning.
MoveByCircle* MoveByCircle::clone() const { return create(getDuration(), center, radius, start_angle, clockwise); }

void MoveByCircle::update(float t) {
  (void)t;  // the angle follows elapsed seconds, not progress
  if (!target_) return;
  float e = getElapsed();
  float a = clockwise ? start_angle + e : start_angle - e;
  // Sine drives x and cosine y, so angle 0 is straight above the centre. Around (200, 300) with
  // radius 120, start angle 0 and clockwise, the node begins at (200, 420) and is at (320, 300)
  // after about 1.57 s.
  target_->setPosition3D(platform::Vec3(center.x + radius * std::sin(a), center.y + radius * std::cos(a), 0));
}

MoveToBySin* MoveToBySin::create(float duration, const platform::Vec2& end_position, float amplitude) {
  return create(duration, platform::Vec3(end_position), amplitude);
}

MoveToBySin* MoveToBySin::create(float duration, const platform::Vec3& end_position, float amplitude) {
  return platform::createAndInit<MoveToBySin>(duration, end_position, amplitude);
}

bool MoveToBySin::init(float duration, const platform::Vec3& end_position_, float amplitude_) {
  if (!initWithDuration(duration)) return false;
  end_position = end_position_;
  amplitude = amplitude_;
  return true;
}

MoveToBySin* MoveToBySin::clone() const { return create(getDuration(), end_position, amplitude); }

void MoveToBySin::startWithTarget(platform::Node* target) {
  ActionInterval::startWithTarget(target);
  // Read when the action starts, not when it is created, so in a sequence the move begins where
  // the previous action left the node.
  start_position = target->getPosition3D();
  delta = end_position - start_position;
}

void MoveToBySin::update(float t) {
  if (!target_) return;
  float dx = delta.x;
  // With dx 100 and amplitude 0.1 the sway reaches at most 10: halfway x is 50 + 10 sin(50), about
  // 47.4 from the start, and at the end about 94.9. With dx 0 there is no sway at all.
  float x = start_position.x + dx * t + amplitude * dx * std::sin(dx * t);
  float y = start_position.y + delta.y * t;
  target_->setPosition3D(platform::Vec3(x, y, start_position.z));
}
