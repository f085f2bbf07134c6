#pragma once
// The base of actions: something that changes a node over time, stepped by the action manager.
// It does not schedule itself; timers and per-frame updates are the scheduler's.
//
// Actions change a node over time. Run one with node->runAction(action);
// the director's action manager steps it every frame until it is done.
//
//   startWithTarget(node)   begins on a node (elapsed time from 0)
//   step(dt)                advances by dt seconds of frame time
//   update(t)               applies progress t (0..1) to the target
//   stop()                  ends early or after the last step; target cleared
//
// clone() makes a fresh copy for another node; reverse() the opposite
// action, or nullptr where there is none. Both return autoreleased objects.
#include "platform/base/ref.h"

namespace platform {

class Node;

class Action : public Ref {
 public:
  static constexpr int kInvalidTag = -1;

  virtual Action* clone() const = 0;
  virtual Action* reverse() const { return nullptr; }

  virtual void startWithTarget(Node* target);
  virtual void stop();
  virtual bool isDone() const = 0;
  virtual void step(float dt) = 0;
  virtual void update(float t) { (void)t; }

  Node* getTarget() const { return target_; }
  // The node it was run on; stays set after stop().
  Node* getOriginalTarget() const { return original_target_; }
  void setTag(int tag) { tag_ = tag; }
  int getTag() const { return tag_; }

 protected:
  Action() = default;

  Node* target_ = nullptr;
  Node* original_target_ = nullptr;

 private:
  int tag_ = kInvalidTag;
};

// An action with a duration in seconds; the unit of sequences and spawns.
class FiniteTimeAction : public Action {
 public:
  float getDuration() const { return duration_; }
  void setDuration(float seconds) { duration_ = seconds; }
  FiniteTimeAction* clone() const override = 0;
  FiniteTimeAction* reverse() const override { return nullptr; }
  // How containers (sequences, spawns, eases) drive their parts: jump to
  // progress t. Timed actions also set their elapsed time to t × duration.
  virtual void progressTo(float t) { update(t); }

 protected:
  FiniteTimeAction() = default;

 private:
  float duration_ = 0;
};

// Two times within this many seconds are the same moment: float frame times
// that add up to a deadline reach it in the frame they should.
inline constexpr double kTimeTolerance = 1e-6;

}  // namespace platform
