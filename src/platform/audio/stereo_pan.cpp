/*
 * Turns a pan into two byte volumes, lowering only the side it leans away from.
 */
#include "platform/audio/stereo_pan.h"

#include <algorithm>
#include <cmath>

namespace platform {

StereoVolumes stereoVolumes(float pan) {
  float p = std::isfinite(pan) ? std::clamp(pan, -1.0f, 1.0f) : 0.0f;
  // A pan of 0.5 gives left 128 and right 255.
  auto volume = [](float share) { return static_cast<std::uint8_t>(std::lround(255 * share)); };
  return {volume(std::min(1.0f, 1.0f - p)), volume(std::min(1.0f, 1.0f + p))};
}

}  // namespace platform
