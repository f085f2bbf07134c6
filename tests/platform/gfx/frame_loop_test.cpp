#include "platform/sdl/frame_loop.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/application.h"
#include "platform/runtime/director.h"
#include "platform/scene/scene.h"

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

// The loop sleeps in the events until the step is due, rounded up: a
// rounded-down wait would leave it polling through the last fraction of a
// millisecond of every frame.
TEST_F(FrameTurnTest, WaitsInWholeMillisecondsUntilTheStepIsDue) {
  struct Case {
    float interval;
    double since;
    unsigned wait;
  } cases[] = {
      {0.1f, 0.0, 100},   // 10 frames a second
      {0.1f, 0.0995, 1},  // half a millisecond left: one, not zero
      {1.0f / 60, 0.0, 17},
      {1.0f / 60, 0.016, 1},
  };
  for (const auto& c : cases) {
    director().setAnimationInterval(c.interval);
    FrameTurn turn = nextFrameTurn(director(), false, c.since);
    ASSERT_EQ(turn, FrameTurn::Wait) << c.interval << " " << c.since;
    EXPECT_EQ(frameWaitMilliseconds(director(), turn, c.since), c.wait)
        << c.interval << " " << c.since;
  }
  EXPECT_EQ(frameWaitMilliseconds(director(), FrameTurn::Step, 1.0), 0u);
  EXPECT_GT(frameWaitMilliseconds(director(), FrameTurn::Pause, 0.0), 0u);  // sleeps, never spins
}

SDL_Event windowEvent(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

// Restores the window as soon as it goes to the background, and ends the
// program once it is back.
class MinimisedOnce : public Application {
 public:
  bool didFinishLaunching() override { return true; }
  void didEnterBackground() override {
    calls.push_back("background");
    SDL_Event restored = windowEvent(SDL_WINDOWEVENT_RESTORED);
    SDL_PushEvent(&restored);
  }
  void willEnterForeground() override {
    calls.push_back("foreground");
    Director::getInstance()->end();
  }
  std::vector<std::string> calls;
};

// The real loop over SDL's event queue: minimising reaches the application
// before any step, and restoring brings it back.
TEST_F(FrameTurnTest, MinimiseAndRestoreReachTheApplicationThroughTheLoop) {
  std::string error;
  auto window = Window::open({"loop", 32, 32, 160, true}, error);
  ASSERT_TRUE(window) << error;
  GlRenderer renderer;
  Scene* scene = Scene::create();
  director().runWithScene(scene);
  int steps = 0;
  scene->schedule([&](float) { ++steps; }, "count", 0);
  MinimisedOnce app;
  SDL_Event minimised = windowEvent(SDL_WINDOWEVENT_MINIMIZED);
  SDL_PushEvent(&minimised);

  FrameLoop(*window, renderer).run();
  EXPECT_EQ(app.calls, (std::vector<std::string>{"background", "foreground"}));
  EXPECT_EQ(steps, 0);
  EXPECT_FALSE(director().isEnded());  // the loop leaves the director as new
}

}  // namespace
}  // namespace platform
