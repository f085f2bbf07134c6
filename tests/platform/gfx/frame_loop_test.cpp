#include "platform/sdl/frame_loop.h"

#include <gtest/gtest.h>

#include "platform/runtime/director.h"

namespace platform {
namespace {

class FrameTurnTest : public ::testing::Test {
 protected:
  void SetUp() override {
    director().reset();
    director().setAnimationInterval(0.25f);
  }
  void TearDown() override { director().reset(); }
  static Director& director() { return *Director::getInstance(); }
};

TEST_F(FrameTurnTest, StepsOnceTheIntervalHasPassed) {
  EXPECT_EQ(nextFrameTurn(director(), false, 0.125), FrameTurn::Wait);
  EXPECT_EQ(nextFrameTurn(director(), false, 0.25), FrameTurn::Step);
  director().setAnimationInterval(0.0625f);  // the game changes its rate at any time
  EXPECT_EQ(nextFrameTurn(director(), false, 0.125), FrameTurn::Step);
}

TEST_F(FrameTurnTest, PausesInTheBackgroundAndWhileTheAnimationIsStopped) {
  EXPECT_EQ(nextFrameTurn(director(), true, 1.0), FrameTurn::Pause);
  director().stopAnimation();
  EXPECT_EQ(nextFrameTurn(director(), false, 1.0), FrameTurn::Pause);
  director().startAnimation();
  EXPECT_EQ(nextFrameTurn(director(), false, 1.0), FrameTurn::Step);
  director().end();
  EXPECT_EQ(nextFrameTurn(director(), false, 1.0), FrameTurn::Pause);
}

}  // namespace
}  // namespace platform
