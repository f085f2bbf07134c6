// The window loop over SDL's own event queue after the window changed
// shape: the picture keeps its aspect between black bars, a click lands on
// the node drawn under it, timers run on, and closing runs the quit handler.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/letterbox.h"
#include "platform/events/event_dispatcher.h"
#include "platform/events/touch_listener.h"
#include "platform/runtime/director.h"
#include "platform/scene/draw_node.h"
#include "platform/scene/scene.h"
#include "platform/sdl/frame_loop.h"

namespace platform {
namespace {

SDL_Event mouse(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = x;
  e.button.y = y;
  return e;
}

TEST(LetterboxLoop, AResizedWindowKeepsThePictureItsTimersAndItsTouches) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  Director* director = Director::getInstance();
  director->reset();
  std::string error;
  // SDL's offscreen surface keeps the size the window was made with: make it
  // as large as the window will become, then start narrow.
  auto window = Window::open({"loop", 300, 200, 160, true}, error);
  ASSERT_TRUE(window) << error;
  SDL_SetWindowSize(window->sdlWindow(), 100, 200);
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  GlRenderer renderer;
  renderer.setClearColor(Color4F(1, 1, 1, 1));
  director->setDesignResolutionSize(Size(100, 200));
  director->setAnimationInterval(0.001f);
  FrameLoop loop(*window, renderer);

  // A red button over the right half of the design.
  Scene* scene = Scene::create();
  director->runWithScene(scene);
  DrawNode* button = DrawNode::create();
  button->setContentSize(Size(50, 200));
  button->setPosition(50, 0);
  button->drawSolidRect(Vec2(0, 0), Vec2(50, 200), Color4F(1, 0, 0, 1));
  scene->addChild(button);
  std::vector<std::string> heard;
  auto* touches = TouchListener::create();
  touches->onTouchBegan = [&](Touch* t) {
    Vec2 local = button->convertToNodeSpace(t->getLocation());
    bool hit = local.x >= 0 && local.x <= 50 && local.y >= 0 && local.y <= 200;
    heard.push_back(hit ? "button" : "missed");
    return hit;
  };
  director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, button);

  int ticks = 0;
  int ticksAtResize = -1;
  Image seen;
  bool quit = false;
  loop.setQuitHandler([&] {
    quit = true;
    director->end();
  });
  scene->schedule(
      [&](float) {
        ++ticks;
        if (ticks == 3) {
          SDL_SetWindowSize(window->sdlWindow(), 300, 200);  // three times as wide
          ticksAtResize = ticks;
        } else if (ticks == 6) {
          director->render();
          seen = renderer.readFrame();
          // The picture is 100 × 200 in the middle of 300 × 200; its right
          // half starts at x = 150.
          SDL_Event down = mouse(SDL_MOUSEBUTTONDOWN, 175, 100), up = mouse(SDL_MOUSEBUTTONUP, 175, 100);
          SDL_Event left = mouse(SDL_MOUSEBUTTONDOWN, 125, 100), leftUp = mouse(SDL_MOUSEBUTTONUP, 125, 100);
          SDL_PushEvent(&down);
          SDL_PushEvent(&up);
          SDL_PushEvent(&left);
          SDL_PushEvent(&leftUp);
        } else if (ticks == 9) {
          SDL_Event close{};
          close.type = SDL_QUIT;
          SDL_PushEvent(&close);
        }
      },
      "tick", 0);

  loop.run();
  EXPECT_TRUE(quit);
  EXPECT_GE(ticks, 9);  // the resize lost no timer
  EXPECT_EQ(heard, (std::vector<std::string>{"button", "missed"}));
  ASSERT_EQ(seen.width, 300);
  ASSERT_EQ(seen.height, 200);
  auto colour = [&](int x) {
    const uint8_t* p = seen.at(x, 100);
    return std::to_string(p[0]) + "," + std::to_string(p[1]) + "," + std::to_string(p[2]);
  };
  EXPECT_EQ(colour(10), "0,0,0");         // left bar
  EXPECT_EQ(colour(125), "255,255,255");  // the picture's left half
  EXPECT_EQ(colour(175), "255,0,0");      // the button
  EXPECT_EQ(colour(290), "0,0,0");        // right bar
  EXPECT_EQ(director->getDesignResolutionSize(), Size(540, 960));  // the loop left it as new
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

TEST(FitSize, ScalesDownToTheDisplayWithTheAspectKept) {
  struct Case {
    int w, h, max_w, max_h, fit_w, fit_h;
  } cases[] = {
      {720, 1280, 1920, 1080, 607, 1080},  // a phone on a landscape screen
      {720, 1280, 1024, 768, 432, 768},    // SDL's offscreen display
      {720, 1280, 1440, 2560, 720, 1280},  // fits: unchanged, never enlarged
      {720, 1280, 0, 0, 720, 1280},        // no display size known
  };
  for (const auto& c : cases) {
    int w = c.w, h = c.h;
    fitSize(w, h, c.max_w, c.max_h);
    EXPECT_EQ(w, c.fit_w) << c.max_w << "x" << c.max_h;
    EXPECT_EQ(h, c.fit_h) << c.max_w << "x" << c.max_h;
  }
}

}  // namespace
}  // namespace platform
