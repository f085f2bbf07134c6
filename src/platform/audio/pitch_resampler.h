#pragma once
// Changes the speed (and so the pitch) of 16-bit sound by resampling.
// No time stretching: a higher pitch is also shorter.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

// Interleaved 16-bit sound played `pitch` times as fast: 2 is an octave up
// and half as long, 0.5 an octave down and twice as long. Linear
// interpolation between neighbouring frames; an empty result for no frames
// or a pitch that is not positive.
std::vector<std::int16_t> resampleForPitch(const std::int16_t* samples, std::size_t frames, int channels,
                                           float pitch);

}  // namespace platform
