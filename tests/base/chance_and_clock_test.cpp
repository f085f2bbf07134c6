// The two seams tests put their own time and luck through.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/chance.h"
#include "base/wall_clock.h"

namespace {

// Checks that random draws and wall-clock reads go through replaceable current sources. An
// Override object puts a scripted or fixed source in place for its scope, and the free functions
// then read from it. Draws are held to at least 0 and below 1.
TEST(Chance, AScriptGivesItsValuesInTurnHeldInsideTheUnitRange) {
  ScriptedChance script({0.25f, -1.0f, 1.0f, std::numeric_limits<float>::quiet_NaN()});
  platform::Current<ChanceSource>::Override in_use(ChanceSource::inUse, script);
  EXPECT_FLOAT_EQ(chance_uniform(), 0.25f);
  EXPECT_FLOAT_EQ(chance_uniform(), 0.0f);
  float top = chance_uniform();
  EXPECT_LT(top, 1.0f);
  EXPECT_GT(top, 0.999f);
  EXPECT_FLOAT_EQ(chance_uniform(), 0.0f);
  EXPECT_FLOAT_EQ(chance_between(10, 20), 12.5f);  // from the first value again
  // The sixth draw is the scripted -1, held to 0, so the result is the first bound even with the
  // bounds reversed.
  EXPECT_FLOAT_EQ(chance_between(20, 10), 20.0f);
  EXPECT_EQ(script.draws(), 6u);

  ScriptedChance empty({});
  platform::Current<ChanceSource>::Override none(ChanceSource::inUse, empty);
  EXPECT_FLOAT_EQ(chance_uniform(), 0.0f);
}

TEST(Chance, TheDefaultSourceStaysInsideTheUnitRange) {
  for (int i = 0; i < 1000; ++i) {
    float value = chance_uniform();
    ASSERT_GE(value, 0.0f);
    ASSERT_LT(value, 1.0f);
  }
}

TEST(WallClock, AFixedClockStandsInForTheSystemOneAndGivesItBack) {
  uint64_t before = wall_clock_ms();
  EXPECT_GT(before, 1'600'000'000'000u);  // a date of this century, in ms
  {
    FixedWallClock clock(5);
    platform::Current<WallClock>::Override in_use(WallClock::inUse, clock);
    EXPECT_EQ(wall_clock_ms(), 5u);
    clock.advance(259'200'000);
    EXPECT_EQ(wall_clock_ms(), 259'200'005u);
  }
  // The override ended with the inner block, so this reads the system clock again.
  EXPECT_GE(wall_clock_ms(), before);
}

}  // namespace
