#include "platform/audio/stereo_pan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using platform::stereoVolumes;

// The mixer attenuates each side by its volume: a centred effect must keep
// both at 255, or every effect the game plays comes out half as loud.
TEST(StereoPan, CentreIsFullOnBothSidesAndAPanTurnsTheOtherSideDown) {
  struct Case {
    float pan;
    int left, right;
  } cases[] = {
      {0.0f, 255, 255},   {-1.0f, 255, 0},  {1.0f, 0, 255}, {0.5f, 128, 255},
      {-0.25f, 255, 191}, {-3.0f, 255, 0},  {7.0f, 0, 255},
      {std::numeric_limits<float>::quiet_NaN(), 255, 255},
  };
  for (const auto& c : cases) {
    auto sides = stereoVolumes(c.pan);
    EXPECT_EQ(sides.left, c.left) << c.pan;
    EXPECT_EQ(sides.right, c.right) << c.pan;
  }
}
