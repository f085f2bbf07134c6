/*
 * Maps progress over the whole animation to a frame index and shows that frame on the target when
 * it differs from the last one shown. Animation holds the frames and timing; Animate holds the
 * state of one run, from startWithTarget() to stop().
 */
#include "platform/actions/animate.h"

#include <algorithm>
#include <cmath>

#include "platform/base/create.h"
#include "platform/scene/node.h"

namespace platform {

Animation* Animation::create(const std::vector<Ref*>& frames, float secondsPerFrame,
                             unsigned loops) {
  return createAndInit<Animation>(frames, secondsPerFrame, loops);
}

bool Animation::init(const std::vector<Ref*>& frames, float secondsPerFrame, unsigned loops) {
  if (frames.empty() || secondsPerFrame < 0) return false;
  for (Ref* frame : frames) {
    if (!frame) return false;
    frames_.emplace_back(frame);
  }
  seconds_per_frame_ = secondsPerFrame;
  // Zero loops count as one, which keeps the duration from collapsing to 0.
  loops_ = std::max(1u, loops);
  return true;
}

Animate* Animate::create(Animation* animation) {
  if (!animation) return nullptr;
  return createAndInit<Animate>(animation);
}

bool Animate::init(Animation* animation) {
  if (!animation) return false;
  animation_ = animation;
  return initWithDuration(animation->getDuration());
}

void Animate::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // Null for a node that cannot show frames; update() and stop() then leave it alone, while time
  // still runs.
  frame_target_ = dynamic_cast<AnimationFrameTarget*>(target);
  original_frame_ = frame_target_ ? frame_target_->getShownAnimationFrame() : nullptr;
  shown_ = 0;
}

void Animate::stop() {
  // The restore must come before the pointers are cleared below. A target that showed no frame at
  // the start keeps the last one.
  if (frame_target_ && animation_->getRestoreOriginalFrame() && original_frame_)
    frame_target_->showAnimationFrame(original_frame_.get());
  frame_target_ = nullptr;
  original_frame_.reset();
  ActionInterval::stop();
}

void Animate::update(float t) {
  if (!frame_target_) return;
  const auto& frames = animation_->getFrames();
  std::size_t count = frames.size();
  // At the end the last frame is chosen directly, since the modulo below would wrap round to frame
  // 0.
  std::size_t index = count - 1;
  if (t < 1) {
    // With 4 frames, 2 loops and t = 0.625, units is 5 and the index 1, the second frame of the
    // second loop. The tolerance lets 4.9999999 count as 5.
    double units = static_cast<double>(t) * count * animation_->getLoops();
    index = static_cast<std::size_t>(std::floor(units + kTimeTolerance)) % count;
  }
  if (shown_ == index + 1) return;
  shown_ = index + 1;
  frame_target_->showAnimationFrame(frames[index].get());
}

}  // namespace platform
