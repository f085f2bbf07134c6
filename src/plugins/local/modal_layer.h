#pragma once
// A full-screen layer the local plug-ins put over the running scene: a dark
// backdrop, centred lines of text, and listeners that claim and swallow
// every touch and every key, so nothing below can be touched and no scene
// below hears the back key while it is up. Taps (touch ended) and the back
// key (released) go to the two handlers, when set.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/scene/node.h"

namespace platform {
class Label;
}

namespace plugins {

class ModalLayer : public platform::Node {
 public:
  static constexpr const char* kFont = "opensans.fnt";
  static constexpr int kZOrder = 100000;  // above anything a scene adds

  // As large as the design resolution.
  bool init() override;
  // Adds the layer on top of the running scene; false without one.
  bool coverRunningScene();
  // A centred line at height `y`, `height` high (fractions of the layer);
  // nullptr when the font cannot be loaded (the layer still works without
  // text).
  platform::Label* addLine(const std::string& text, float y, float height);

  std::function<void()> onTap;
  std::function<void()> onBack;
};

}  // namespace plugins
