// The program's window loop over SDL's own event queue: closing the window
// runs the application's orderly exit, from any screen, at once.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/main_application.h"
#include "desktop/desktop_program.h"
#include "platform/render/gl_renderer.h"
#include "platform/runtime/director.h"
#include "platform/scene/scene.h"
#include "platform/sdl/frame_loop.h"
#include "platform/sdl/window.h"

namespace desktop {
namespace {

// Takes the game's place under the loop: the start-up steps succeed without doing anything, and
// doExit() is recorded and ends the director, which lets the loop stop.
class RecordingApplication : public MainApplication {
 public:
  bool didFinishLaunching() override { return true; }
  void didEnterBackground() override {}
  void willEnterForeground() override {}
  void doExit() override {
    calls.push_back("doExit");
    platform::Director::getInstance()->end();
  }
  bool load_resources() override { return true; }
  void reload_localized_resources() override {}
  GLContextAttrs initGLContextAttrs() const override { return {}; }
  std::vector<std::string> calls;
};

TEST(WindowLoop, ClosingTheWindowRunsTheOrderlyExitAndTimeFollowsTheScale) {
  // Set before the window opens; the final 0 keeps a driver already chosen in the environment.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  platform::Director* director = platform::Director::getInstance();
  director->reset();
  std::string error;
  auto window = platform::Window::open({"loop", 64, 64, 160, true}, error);
  ASSERT_TRUE(window) << error;
  platform::GlRenderer renderer;
  // The loop is built on the window and the renderer, so both are declared before it and outlive
  // it.
  platform::FrameLoop loop(*window, renderer);
  RecordingApplication app;
  connect_loop(loop, app, 1000);  // every real millisecond is a game second
  director->setAnimationInterval(0.001f);
  auto* scene = platform::Scene::create();
  director->runWithScene(scene);
  float game_time = 0;
  scene->schedule(
      [&](float dt) {
        game_time += dt;
        // At this scale 5 game seconds are about 5 real milliseconds. After posting the quit event
        // the clock removes itself, so that later steps do not post another.
        if (game_time < 5) return;
        SDL_Event close{};
        close.type = SDL_QUIT;
        SDL_PushEvent(&close);
        scene->unschedule("clock");
      },
      "clock", 0);

  loop.run();
  // Reaching this line means the loop has stopped; the single entry shows that the exit ran, and
  // ran once.
  EXPECT_EQ(app.calls, (std::vector<std::string>{"doExit"}));
  EXPECT_GE(game_time, 5);
}

}  // namespace
}  // namespace desktop
