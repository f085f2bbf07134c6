#pragma once
// Rotation in degrees (positive clockwise). RotateTo turns the short way
// round to the given angle; RotateBy turns by the given amount.
#include "platform/actions/action_interval.h"

namespace platform {

class RotateTo : public ActionInterval {
 public:
  static RotateTo* create(float seconds, float degrees);
  bool init(float seconds, float degrees);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  RotateTo* clone() const override { return create(getDuration(), end_); }

 private:
  float end_ = 0;
  float start_ = 0;
  float delta_ = 0;
};

class RotateBy : public ActionInterval {
 public:
  static RotateBy* create(float seconds, float degrees);
  bool init(float seconds, float degrees);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  RotateBy* clone() const override { return create(getDuration(), delta_); }
  RotateBy* reverse() const override { return create(getDuration(), -delta_); }

 private:
  float delta_ = 0;
  float start_ = 0;
};

}  // namespace platform
