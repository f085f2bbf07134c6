#pragma once
// Scale actions: to a scale, or by a factor (with its reverse).
// No skew; position and rotation are left alone.
//
// Scaling: ScaleTo ends at a scale, ScaleBy multiplies the scale the target
// has when the action starts (its reverse divides it back).
#include "platform/actions/action_interval.h"

namespace platform {

class ScaleTo : public ActionInterval {
 public:
  static ScaleTo* create(float seconds, float scale) { return create(seconds, scale, scale); }
  static ScaleTo* create(float seconds, float scaleX, float scaleY);
  bool init(float seconds, float scaleX, float scaleY);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  ScaleTo* clone() const override { return create(getDuration(), end_x_, end_y_); }

 protected:
  float end_x_ = 1, end_y_ = 1;
  float start_x_ = 1, start_y_ = 1;
  float delta_x_ = 0, delta_y_ = 0;
};

class ScaleBy : public ScaleTo {
 public:
  static ScaleBy* create(float seconds, float factor) { return create(seconds, factor, factor); }
  static ScaleBy* create(float seconds, float factorX, float factorY);
  void startWithTarget(Node* target) override;
  ScaleBy* clone() const override { return create(getDuration(), end_x_, end_y_); }
  // Undefined (nullptr) for a zero factor.
  ScaleBy* reverse() const override;
};

}  // namespace platform
