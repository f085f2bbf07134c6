#pragma once
// The game service's own notice of an unlock: a band across the top of the
// running scene naming the achievement ("Achievement unlocked: ace", or
// "3 achievements unlocked" when more come while it shows). It takes no
// touches, so play goes on below, and leaves by itself `kSeconds` after
// the last unlock it names.
#include <string>

#include "platform/scene/node.h"

namespace platform {
class Label;
}

namespace plugins {

class UnlockBanner : public platform::Node {
 public:
  static constexpr float kSeconds = 3.0f;

  // Autoreleased; as wide as the design resolution.
  static UnlockBanner* create();
  bool init() override;
  // Adds it on top of the running scene; false without one.
  bool coverRunningScene();
  // Names one more unlock and keeps the band up kSeconds from now.
  void announce(const std::string& name);
  const std::string& text() const { return text_; }

 private:
  void fit_label();

  platform::Label* label_ = nullptr;  // child; null without the font
  std::string text_;
  int count_ = 0;
};

}  // namespace plugins
