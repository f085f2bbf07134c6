/*
 * Runs an inner action round after round on one target, stopping and restarting it between rounds
 * so that it reads its starting values afresh. Repeat works from overall progress and counts
 * finished rounds, while RepeatForever steps the inner action by frame time and watches for its
 * end.
 */
#include "platform/actions/repeat.h"

#include <algorithm>

#include "platform/base/create.h"

namespace platform {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
  if (!action) return nullptr;
  return createAndInit<Repeat>(action, times);
}

bool Repeat::init(FiniteTimeAction* action, unsigned times) {
  if (!action) return false;
  inner_ = action;
  times_ = times;
  return initWithDuration(action->getDuration() * static_cast<float>(times));
}

void Repeat::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  rounds_done_ = 0;
  if (times_ > 0) inner_->startWithTarget(target);
}

void Repeat::stop() {
  // After the last round the inner action has already been stopped, so the count keeps it from
  // being stopped twice.
  if (rounds_done_ < times_ && inner_->getTarget()) inner_->stop();
  ActionInterval::stop();
}

void Repeat::update(float t) {
  double round = inner_->getDuration();
  double now = static_cast<double>(t) * getDuration();
  while (rounds_done_ < times_ && target_) {
    double round_end = round * (rounds_done_ + 1);
    // With 2-second rounds, 3 times, t = 0.75 is 4.5 seconds: two rounds finish here and the third
    // gets (4.5 - 4) / 2 = 0.25. At t = 1 the clock is ignored, so rounding cannot leave a round
    // unfinished.
    if (t < 1 && now + kTimeTolerance < round_end) {
      inner_->progressTo(static_cast<float>((now - round * rounds_done_) / round));
      return;
    }
    inner_->progressTo(1);
    if (!target_) return;
    inner_->stop();
    if (++rounds_done_ < times_) inner_->startWithTarget(target_);
  }
}

Repeat* Repeat::reverse() const {
  FiniteTimeAction* r = inner_->reverse();
  return r ? create(r, times_) : nullptr;
}

RepeatForever* RepeatForever::create(ActionInterval* action) {
  if (!action) return nullptr;
  return createAndInit<RepeatForever>(action);
}

bool RepeatForever::init(ActionInterval* action) {
  inner_ = action;
  return action != nullptr;
}

void RepeatForever::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  inner_->startWithTarget(target);
}

void RepeatForever::stop() {
  if (inner_->getTarget()) inner_->stop();
  Action::stop();
}

void RepeatForever::step(float dt) {
  inner_->step(dt);
  while (target_ && inner_->isDone()) {
    // Must be read before the restart: a 1-second round at 1.25 seconds elapsed hands 0.25 to the
    // next.
    float left = std::max(0.0f, inner_->getElapsed() - inner_->getDuration());
    inner_->stop();
    inner_->startWithTarget(target_);
    // A zero-length round runs once per frame rather than spinning.
    if (inner_->getDuration() <= 0) return;
    inner_->step(left);  // also shows the new round's start when nothing is left
  }
}

RepeatForever* RepeatForever::reverse() const {
  ActionInterval* r = inner_->reverse();
  return r ? create(r) : nullptr;
}

}  // namespace platform
