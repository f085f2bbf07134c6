/*
 * Does its work in update(), which step() calls once after marking the action done. A container
 * that uses progressTo() reaches update() directly, without touching the done flag, so each such
 * call fires the action again.
 */
#include "platform/actions/action_instant.h"

#include "platform/base/create.h"
#include "platform/scene/node.h"

namespace platform {

void ActionInstant::startWithTarget(Node* target) {
  FiniteTimeAction::startWithTarget(target);
  // Cleared so that the same action object can be run again.
  done_ = false;
}

void ActionInstant::step(float dt) {
  (void)dt;
  // Set before update(), so code called from there already sees isDone() true, and a restart made
  // from there is not overwritten afterwards.
  done_ = true;
  update(1);
}

CallFunc* CallFunc::create(std::function<void()> function) {
  return createAndInit<CallFunc>(std::move(function));
}

bool CallFunc::init(std::function<void()> function) {
  function_ = std::move(function);
  return true;
}

void CallFunc::update(float t) {
  (void)t;
  if (function_) function_();
}

// Copies the function with its captures; captured pointers in the clone still refer to the same
// objects.
CallFunc* CallFunc::clone() const { return create(function_); }

Show* Show::create() { return createAndInit<Show>(); }
void Show::update(float) {
  // The target is null before a start and after stop(), and then nothing happens.
  if (target_) target_->setVisible(true);
}
Show* Show::clone() const { return create(); }
ActionInstant* Show::reverse() const { return Hide::create(); }

Hide* Hide::create() { return createAndInit<Hide>(); }
void Hide::update(float) {
  if (target_) target_->setVisible(false);
}
Hide* Hide::clone() const { return create(); }
ActionInstant* Hide::reverse() const { return Show::create(); }

RemoveSelf* RemoveSelf::create(bool cleanup) { return createAndInit<RemoveSelf>(cleanup); }

bool RemoveSelf::init(bool cleanup) {
  cleanup_ = cleanup;
  return true;
}

void RemoveSelf::update(float) {
  if (target_) target_->removeFromParent(cleanup_);
}

RemoveSelf* RemoveSelf::clone() const { return create(cleanup_); }

}  // namespace platform
