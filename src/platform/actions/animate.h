#pragma once
// Frame animation: a list of frames shown one after the other at a fixed rate.
// It does not load frames; they come from the sprite frame cache.
//
// Frame animation: shows a list of frames one after the other on a node
// that can show frames (a sprite), a fixed time per frame.
//
// Frames are opaque handles to the animation (sprite frames, to sprites);
// the animation keeps them alive. A target that cannot show frames is left
// alone.
#include <vector>

#include "platform/actions/action_interval.h"
#include "platform/base/ref_ptr.h"

namespace platform {

// What a node implements to be animated frame by frame.
class AnimationFrameTarget {
 public:
  virtual ~AnimationFrameTarget() = default;
  virtual void showAnimationFrame(Ref* frame) = 0;
  virtual Ref* getShownAnimationFrame() const = 0;
};

class Animation : public Ref {
 public:
  // nullptr when there are no frames or one is nullptr.
  static Animation* create(const std::vector<Ref*>& frames, float secondsPerFrame,
                           unsigned loops = 1);
  bool init(const std::vector<Ref*>& frames, float secondsPerFrame, unsigned loops);

  const std::vector<RefPtr<Ref>>& getFrames() const { return frames_; }
  float getDelayPerUnit() const { return seconds_per_frame_; }
  unsigned getLoops() const { return loops_; }
  float getDuration() const { return seconds_per_frame_ * frames_.size() * loops_; }
  // Show the frame the target had before, once the animation ends.
  void setRestoreOriginalFrame(bool restore) { restore_original_frame_ = restore; }
  bool getRestoreOriginalFrame() const { return restore_original_frame_; }

 private:
  std::vector<RefPtr<Ref>> frames_;
  float seconds_per_frame_ = 0;
  unsigned loops_ = 1;
  bool restore_original_frame_ = false;
};

class Animate : public ActionInterval {
 public:
  static Animate* create(Animation* animation);
  bool init(Animation* animation);

  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;
  Animate* clone() const override { return create(animation_.get()); }
  Animation* getAnimation() const { return animation_.get(); }

 private:
  RefPtr<Animation> animation_;
  AnimationFrameTarget* frame_target_ = nullptr;
  RefPtr<Ref> original_frame_;
  std::size_t shown_ = 0;  // frame index + 1; 0 before the first
};

}  // namespace platform
