/*
 * Feeds short sample lists to the resampler and compares the whole result, so length,
 * interpolation and channel order are checked together.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/audio/pitch_resampler.h"

using platform::resampleForPitch;
using Samples = std::vector<std::int16_t>;

TEST(PitchResampler, HigherPitchIsShorterAndLowerIsLonger) {
  // The output steps through the input by the pitch: 2 reads positions 0, 2 and 4, while 0.5 also
  // reads the midpoints, giving nine samples from five.
  const Samples ramp = {0, 100, 200, 300, 400};
  struct Case {
    float pitch;
    Samples expected;
  } cases[] = {
      {1.0f, ramp},
      {2.0f, {0, 200, 400}},
      {0.5f, {0, 50, 100, 150, 200, 250, 300, 350, 400}},
      {3.0f, {0, 300}},
      {0.0f, {}},
      {-1.0f, {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(resampleForPitch(ramp.data(), ramp.size(), 1, c.pitch), c.expected) << c.pitch;
}

TEST(PitchResampler, ChannelsStayApart) {
  // The length is given in frames: six values are three left and right pairs.
  const Samples stereo = {0, -1000, 100, -2000, 200, -3000};
  EXPECT_EQ(resampleForPitch(stereo.data(), 3, 2, 0.5f), (Samples{0, -1000, 50, -1500, 100, -2000, 150, -2500, 200, -3000}));
  EXPECT_EQ(resampleForPitch(stereo.data(), 0, 2, 1.0f), Samples{});
}
