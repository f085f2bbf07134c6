/*
 * Resamples interleaved sound by stepping through the source at the pitch and blending
 * neighbouring frames.
 */
#include "platform/audio/pitch_resampler.h"

#include <cmath>

namespace platform {

std::vector<std::int16_t> resampleForPitch(const std::int16_t* samples, std::size_t frames, int channels,
                                           float pitch) {
  std::vector<std::int16_t> out;
  // Written as a negation so that a NaN pitch is refused too.
  if (frames == 0 || channels <= 0 || !(pitch > 0)) return out;
  auto width = static_cast<std::size_t>(channels);
  // Keeps the last read position within the source: 5 frames at pitch 2 give floor(4 / 2) + 1 = 3,
  // read at 0, 2 and 4.
  auto out_frames = static_cast<std::size_t>(std::floor(double(frames - 1) / pitch)) + 1;
  out.resize(out_frames * width);
  for (std::size_t i = 0; i < out_frames; ++i) {
    double at = double(i) * pitch;
    auto left = static_cast<std::size_t>(at);
    std::size_t right = left + 1 < frames ? left + 1 : left;
    double share = at - double(left);
    for (std::size_t c = 0; c < width; ++c) {
      double a = samples[left * width + c], b = samples[right * width + c];
      out[i * width + c] = static_cast<std::int16_t>(std::lround(a + (b - a) * share));
    }
  }
  return out;
}

}  // namespace platform
