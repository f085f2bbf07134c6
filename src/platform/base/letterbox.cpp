/*
 * Fits the design into the frame, and maps pixels back through that same rectangle so drawing and
 * input agree.
 */
#include "platform/base/letterbox.h"

#include <algorithm>
#include <cmath>

namespace platform {

Rect letterboxRect(const Size& frame, const Size& design) {
  if (frame.width <= 0 || frame.height <= 0 || design.width <= 0 || design.height <= 0) {
    return Rect(Vec2::zero(), frame);
  }
  float scale = std::min(frame.width / design.width, frame.height / design.height);
  // A 400x300 design in a 1000x500 frame scales by 1.667 to 667x500 at x 166; the min keeps
  // rounding from exceeding the frame.
  float w = std::min(frame.width, std::round(design.width * scale));
  float h = std::min(frame.height, std::round(design.height * scale));
  return Rect(std::floor((frame.width - w) / 2), std::floor((frame.height - h) / 2), w, h);
}

Vec2 frameToDesign(const Vec2& pixel, const Size& frame, const Size& design) {
  Rect box = letterboxRect(frame, design);
  // An empty box would mean dividing by zero below.
  if (box.size.width <= 0 || box.size.height <= 0) return pixel;
  float from_bottom = frame.height - pixel.y;
  return {(pixel.x - box.origin.x) * design.width / box.size.width,
          (from_bottom - box.origin.y) * design.height / box.size.height};
}

}  // namespace platform
