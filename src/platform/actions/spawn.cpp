/*
 * Runs parts side by side by giving each its own progress, worked out from the shared elapsed
 * time. A flag per part records which have finished, so that update and stop leave those alone
 * until the next start.
 */
#include "platform/actions/spawn.h"

#include <algorithm>

#include "platform/base/create.h"

namespace platform {

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
  if (actions.empty() || std::find(actions.begin(), actions.end(), nullptr) != actions.end())
    return nullptr;
  return createAndInit<Spawn>(actions);
}

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions) {
  if (actions.empty()) return false;
  float longest = 0;
  for (FiniteTimeAction* action : actions) {
    if (!action) return false;
    actions_.emplace_back(action);
    longest = std::max(longest, action->getDuration());
  }
  return initWithDuration(longest);
}

void Spawn::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  finished_.assign(actions_.size(), false);
  for (auto& action : actions_) action->startWithTarget(target);
}

void Spawn::stop() {
  // The flags are empty before the first start, so the size check makes an early stop pass over
  // the parts.
  for (std::size_t i = 0; i < actions_.size(); ++i)
    if (i < finished_.size() && !finished_[i]) actions_[i]->stop();
  finished_.assign(actions_.size(), true);
  ActionInterval::stop();
}

void Spawn::update(float t) {
  double now = static_cast<double>(t) * getDuration();
  for (std::size_t i = 0; i < actions_.size() && target_; ++i) {
    if (finished_[i]) continue;
    FiniteTimeAction* part = actions_[i].get();
    double duration = part->getDuration();
    // With parts of 1 and 2 seconds, t = 0.75 is 1.5 seconds: the first finishes and the second
    // gets 0.75.
    if (t < 1 && now + kTimeTolerance < duration) {
      part->progressTo(static_cast<float>(now / duration));
      continue;
    }
    part->progressTo(1);
    if (!target_) return;
    // Set before the part's stop, so a Spawn::stop reached from inside that call skips this part.
    finished_[i] = true;
    part->stop();
  }
}

Spawn* Spawn::clone() const {
  std::vector<FiniteTimeAction*> copies;
  for (const auto& action : actions_) copies.push_back(action->clone());
  return create(copies);
}

Spawn* Spawn::reverse() const {
  std::vector<FiniteTimeAction*> reversed;
  // Order is kept, since the reversed parts also start together.
  for (const auto& action : actions_) {
    FiniteTimeAction* r = action->reverse();
    if (!r) return nullptr;
    reversed.push_back(r);
  }
  return create(reversed);
}

}  // namespace platform
