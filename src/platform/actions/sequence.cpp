/*
 * Plays parts one after another by mapping overall progress to seconds and comparing that with the
 * stored end of each part. A part is started only when its turn comes, so it reads the state its
 * predecessors left on the target. One update may finish several parts.
 */
#include "platform/actions/sequence.h"

#include <algorithm>

#include "platform/base/create.h"

namespace platform {

namespace {

bool validParts(const std::vector<FiniteTimeAction*>& actions) {
  return !actions.empty() &&
         std::none_of(actions.begin(), actions.end(), [](auto* a) { return a == nullptr; });
}

}  // namespace

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
  if (!validParts(actions)) return nullptr;
  return createAndInit<Sequence>(actions);
}

bool Sequence::init(const std::vector<FiniteTimeAction*>& actions) {
  if (!validParts(actions)) return false;
  double total = 0;
  for (FiniteTimeAction* action : actions) {
    actions_.emplace_back(action);
    total += action->getDuration();
    ends_.push_back(total);
  }
  return initWithDuration(static_cast<float>(total));
}

void Sequence::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  current_ = 0;
  current_started_ = false;
}

void Sequence::stop() {
  // Only the part under way needs stopping: earlier ones were stopped as they finished and later
  // ones have not been started.
  if (current_started_ && current_ < actions_.size()) actions_[current_]->stop();
  current_started_ = false;
  ActionInterval::stop();
}

void Sequence::update(float t) {
  double now = static_cast<double>(t) * getDuration();
  while (current_ < actions_.size() && target_) {
    FiniteTimeAction* part = actions_[current_].get();
    if (!current_started_) {
      part->startWithTarget(target_);
      current_started_ = true;
    }
    double start = current_ == 0 ? 0.0 : ends_[current_ - 1];
    double end = ends_[current_];
    // Parts of 1, 0 and 2 seconds have ends 1, 1 and 3. At 1.5 seconds the first two finish and
    // the third gets (1.5 - 1) / 2 = 0.25. A zero-length part fails this test, so the division
    // below is not reached with end equal to start.
    if (t < 1 && now + kTimeTolerance < end) {
      part->progressTo(static_cast<float>((now - start) / (end - start)));
      return;
    }
    part->progressTo(1);
    if (!target_) return;  // the part ended the whole sequence (removed its node, say)
    part->stop();
    ++current_;
    current_started_ = false;
  }
}

Sequence* Sequence::clone() const {
  std::vector<FiniteTimeAction*> copies;
  for (const auto& action : actions_) copies.push_back(action->clone());
  return create(copies);
}

Sequence* Sequence::reverse() const {
  std::vector<FiniteTimeAction*> reversed;
  for (auto it = actions_.rbegin(); it != actions_.rend(); ++it) {
    FiniteTimeAction* r = (*it)->reverse();
    if (!r) return nullptr;
    reversed.push_back(r);
  }
  return create(reversed);
}

}  // namespace platform
