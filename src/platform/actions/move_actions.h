#pragma once
// Straight moves of a node's 2D position: by a distance or to a point.
// No curves or jumps, and the z of the 3D position is left alone.
//
// Straight moves of the target's 2D position: MoveBy adds a distance to
// where the target is when the action starts, MoveTo ends at a point.
#include "platform/actions/action_interval.h"
#include "platform/base/vec2.h"

namespace platform {

class MoveBy : public ActionInterval {
 public:
  static MoveBy* create(float seconds, const Vec2& delta);
  bool init(float seconds, const Vec2& delta);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  MoveBy* clone() const override { return create(getDuration(), delta_); }
  MoveBy* reverse() const override { return create(getDuration(), -delta_); }

 protected:
  Vec2 delta_;
  Vec2 start_;
};

class MoveTo : public MoveBy {
 public:
  static MoveTo* create(float seconds, const Vec2& position);
  bool init(float seconds, const Vec2& position);
  void startWithTarget(Node* target) override;
  MoveTo* clone() const override { return create(getDuration(), end_); }
  MoveTo* reverse() const override { return nullptr; }

 private:
  Vec2 end_;
};

}  // namespace platform
