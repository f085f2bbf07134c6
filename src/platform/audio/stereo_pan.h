#pragma once
// Left and right volumes for a pan from -1 to 1.
// It does not touch samples; the mixer applies the volumes.

#include <cstdint>

namespace platform {

// The mixer's left and right volumes (255 = as recorded) for a pan from -1
// (left) to 1 (right). The centre plays both sides at full volume; a pan
// turns the other side down, so an effect is never quieter than asked
// on the side it leans to.
struct StereoVolumes {
  std::uint8_t left;
  std::uint8_t right;
};
StereoVolumes stereoVolumes(float pan);

}  // namespace platform
