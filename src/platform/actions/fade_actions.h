#pragma once
// Opacity actions: fade to, fade in, fade out.
// They leave colour and visibility alone.
//
// Opacity changes: FadeTo ends at an opacity, FadeIn at 255, FadeOut at 0,
// all starting from the target's opacity at the start.
#include <cstdint>

#include "platform/actions/action_interval.h"

namespace platform {

class FadeTo : public ActionInterval {
 public:
  static FadeTo* create(float seconds, std::uint8_t opacity);
  bool init(float seconds, std::uint8_t opacity);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  FadeTo* clone() const override { return create(getDuration(), end_); }

 protected:
  std::uint8_t end_ = 255;
  std::uint8_t start_ = 255;
};

class FadeIn : public FadeTo {
 public:
  static FadeIn* create(float seconds);
  FadeIn* clone() const override { return create(getDuration()); }
  FadeTo* reverse() const override;
};

class FadeOut : public FadeTo {
 public:
  static FadeOut* create(float seconds);
  FadeOut* clone() const override { return create(getDuration()); }
  FadeTo* reverse() const override;
};

}  // namespace platform
