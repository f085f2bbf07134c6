/*
 * Fades a node by noting its opacity when the action starts and writing a linear blend towards the
 * end value on each update. FadeIn and FadeOut fix that end value and are each other's reverse.
 */
#include "platform/actions/fade_actions.h"

#include <cmath>

#include "platform/base/create.h"
#include "platform/scene/node.h"

namespace platform {

FadeTo* FadeTo::create(float seconds, std::uint8_t opacity) {
  return createAndInit<FadeTo>(seconds, opacity);
}

bool FadeTo::init(float seconds, std::uint8_t opacity) {
  end_ = opacity;
  return initWithDuration(seconds);
}

void FadeTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getOpacity();
}

void FadeTo::update(float t) {
  if (!target_) return;
  float opacity = start_ + (static_cast<float>(end_) - start_) * t;
  // Rounds to nearest: halfway from 0 to 255 is 127.5, stored as 128, where a bare cast would give
  // 127.
  target_->setOpacity(static_cast<std::uint8_t>(std::lround(opacity)));
}

FadeIn* FadeIn::create(float seconds) { return createAndInit<FadeIn>(seconds, std::uint8_t{255}); }
FadeTo* FadeIn::reverse() const { return FadeOut::create(getDuration()); }

FadeOut* FadeOut::create(float seconds) { return createAndInit<FadeOut>(seconds, std::uint8_t{0}); }
FadeTo* FadeOut::reverse() const { return FadeIn::create(getDuration()); }

}  // namespace platform
