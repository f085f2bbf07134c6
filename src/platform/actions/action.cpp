/*
 * Keeps the target twice, so stop() can clear one while getOriginalTarget() still answers.
 */
#include "platform/actions/action.h"

namespace platform {

void Action::startWithTarget(Node* target) {
  target_ = target;
  original_target_ = target;
}

void Action::stop() { target_ = nullptr; }

}  // namespace platform
