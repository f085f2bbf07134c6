/*
 * Classifies the screen by shape and physical diagonal, and keeps the answer for later calls.
 */
#include "ui/large_screen.h"

#include <cmath>

#include "platform/runtime/device.h"
#include "platform/runtime/director.h"

bool is_large_screen_for(const platform::Size& pixels, int dpi) {
  if (pixels.height >= 1.4f * pixels.width || dpi <= 0) return false;
  double w = pixels.width / static_cast<double>(dpi), h = pixels.height / static_cast<double>(dpi);
  // 1536 × 2048 pixels at 264 dpi pass the shape test (2048 is below 2150) and measure about 9.7
  // inches, so they count as large.
  return std::sqrt(w * w + h * h) >= 7.0;
}

namespace {
enum screen_class { unknown, large, normal };
screen_class cached = unknown;
}  // namespace

void forget_large_screen() { cached = unknown; }

bool is_large_screen() {
  // A window resized later keeps its old class until forget_large_screen is called.
  if (cached == unknown) {
    bool is_large = is_large_screen_for(platform::Director::getInstance()->getFrameSize(), platform::Device::dpi());
    cached = is_large ? large : normal;
  }
  return cached == large;
}
