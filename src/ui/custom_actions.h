#pragma once
// Two motions of the game's own, run like any timed action (sequences,
// spawns, speed).
//
// MoveByCircle orbits `center` at `radius`: at elapsed time e the angle is
// start_angle + e (clockwise) or start_angle - e, measured from straight up
// towards the right, so it turns one radian per second whatever the
// duration (which only says when it stops; wrap it in a speed action to
// turn faster). z is set to 0 on every step.
//
//   planet->runAction(MoveByCircle::create(1e7f, centre, 120, 0, true));
//
// MoveToBySin moves linearly to `end_position` with a sideways term in x:
// x = x0 + dx t + A dx sin(dx t), y = y0 + dy t, z stays. The sine reads the
// horizontal distance as radians. It does not snap to the end: the last x
// is off by A dx sin(dx).
//
// Neither has a reverse (nullptr).
#include "platform/actions/action_interval.h"
#include "platform/base/vec3.h"

class MoveByCircle : public platform::ActionInterval {
 public:
  // Autoreleased; nullptr for a negative duration.
  static MoveByCircle* create(float duration, const platform::Vec2& center, float radius, float start_angle,
                              bool clockwise);
  static MoveByCircle* create(float duration, const platform::Vec3& center, float radius, float start_angle,
                              bool clockwise);
  bool init(float duration, const platform::Vec3& center, float radius, float start_angle, bool clockwise);

  MoveByCircle* clone() const override;
  MoveByCircle* reverse() const override { return nullptr; }
  void update(float t) override;
  // From the next step on, turns the other way.
  virtual void reverse_direction() { clockwise = !clockwise; }

 private:
  platform::Vec3 center;
  float radius = 0;
  bool clockwise = true;
  float start_angle = 0;  // radians
};

class MoveToBySin : public platform::ActionInterval {
 public:
  // Autoreleased; nullptr for a negative duration.
  static MoveToBySin* create(float duration, const platform::Vec2& end_position, float amplitude);
  static MoveToBySin* create(float duration, const platform::Vec3& end_position, float amplitude);
  bool init(float duration, const platform::Vec3& end_position, float amplitude);

  MoveToBySin* clone() const override;
  MoveToBySin* reverse() const override { return nullptr; }
  void startWithTarget(platform::Node* target) override;
  void update(float t) override;

 private:
  platform::Vec3 delta;
  platform::Vec3 start_position;
  platform::Vec3 end_position;
  float amplitude = 0;
};
