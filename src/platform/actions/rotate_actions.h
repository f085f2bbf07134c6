#pragma once
// Rotation actions in degrees, positive clockwise: by an amount, or to an angle.
// No rotation about x or y; the game's turns are flat.
//
// Rotation in degrees (positive clockwise). RotateBy turns by the given
// amount; RotateTo turns the short way round to the given angle.
#include "platform/actions/action_interval.h"

namespace platform {

class RotateBy : public ActionInterval {
 public:
  static RotateBy* create(float seconds, float degrees);
  bool init(float seconds, float degrees);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  RotateBy* clone() const override { return create(getDuration(), delta_); }
  RotateBy* reverse() const override { return create(getDuration(), -delta_); }

 protected:
  float delta_ = 0;
  float start_ = 0;
};

class RotateTo : public RotateBy {
 public:
  static RotateTo* create(float seconds, float degrees);
  bool init(float seconds, float degrees);
  void startWithTarget(Node* target) override;
  RotateTo* clone() const override { return create(getDuration(), end_); }
  RotateTo* reverse() const override { return nullptr; }

 private:
  float end_ = 0;
};

}  // namespace platform
