/*
 * Counts elapsed seconds and turns them into progress for update(), either frame by frame through
 * step() or by a jump through progressTo().
 */
#include "platform/actions/action_interval.h"

#include <algorithm>

namespace platform {

bool ActionInterval::initWithDuration(float seconds) {
  if (seconds < 0) return false;
  setDuration(seconds);
  elapsed_ = 0;
  return true;
}

void ActionInterval::startWithTarget(Node* target) {
  FiniteTimeAction::startWithTarget(target);
  elapsed_ = 0;
}

bool ActionInterval::isDone() const { return elapsed_ + kTimeTolerance >= getDuration(); }

void ActionInterval::progressTo(float t) {
  // Not clamped, so progress outside 0 to 1 passes through.
  elapsed_ = static_cast<double>(t) * getDuration();
  update(t);
}

void ActionInterval::step(float dt) {
  elapsed_ += dt;
  double duration = getDuration();
  // Testing isDone() first also keeps a zero duration out of the division. With 2 seconds and 0.5
  // elapsed, t is 0.25.
  float t = isDone() ? 1.0f : static_cast<float>(std::clamp(elapsed_ / duration, 0.0, 1.0));
  update(t);
}

}  // namespace platform
