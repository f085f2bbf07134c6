/*
 * Feeds hand-made SDL events to the input and checks what comes out at the far end. Mouse and key
 * events travel through the director's event dispatcher to listeners tied to a running scene,
 * which write each callback as a line in a shared log. Window and quit events go to the
 * application and the director instead. The fixture sets the sizes, scene and listeners before a
 * test sends its first event, so the log holds what that test caused.
 */
#include "platform/sdl/sdl_input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/base/autorelease_pool.h"
#include "platform/events/event_dispatcher.h"
#include "platform/events/keyboard_listener.h"
#include "platform/events/touch_listener.h"
#include "platform/runtime/application.h"
#include "platform/runtime/director.h"
#include "platform/scene/scene.h"

namespace platform {
namespace {

// Notes the background and foreground calls in order. The test never passes this object to the
// input: constructing it is enough for the calls to arrive.
class RecordingApplication : public Application {
 public:
  bool didFinishLaunching() override { return true; }
  void didEnterBackground() override { calls.push_back("background"); }
  void willEnterForeground() override { calls.push_back("foreground"); }
  std::vector<std::string> calls;
};

// The position is in window pixels with y growing downwards, as SDL reports it, not in the points
// the listeners see.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event mouseMotion(int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

SDL_Event key(Uint32 type, SDL_Keycode sym) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = sym;
  return e;
}

// SDL carries the new width and height of a size change in data1 and data2; the other window
// events here leave them at zero.
SDL_Event windowEvent(Uint8 what, int w = 0, int h = 0) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  e.window.data1 = w;
  e.window.data2 = h;
  return e;
}

class SdlInputTest : public ::testing::Test {
 protected:
  // The director is shared by the whole process, so it is reset before the sizes are set. The
  // scene must exist before the listeners are tied to it, and the step of zero seconds lets the
  // director take it up before events arrive.
  void SetUp() override {
    Director* d = Director::getInstance();
    d->reset();
    d->setDesignResolutionSize(Size(100, 200));
    d->setFrameSize(Size(200, 400));  // two pixels per point
    scene = Scene::create();
    d->runWithScene(scene);
    auto* touches = TouchListener::create();
    touches->onTouchBegan = [this](Touch* t) {
      // Returning true claims the touch, so that its moved, ended and cancelled callbacks come to
      // this listener too.
      log.push_back("began " + at(t));
      return true;
    };
    touches->onTouchMoved = [this](Touch* t) { log.push_back("moved " + at(t)); };
    touches->onTouchEnded = [this](Touch* t) { log.push_back("ended " + at(t)); };
    touches->onTouchCancelled = [this](Touch*) { log.push_back("cancelled"); };
    auto* keys = KeyboardListener::create();
    keys->onKeyPressed = [this](KeyCode k) { log.push_back("pressed " + std::to_string(k)); };
    keys->onKeyReleased = [this](KeyCode k) { log.push_back("released " + std::to_string(k)); };
    d->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, scene);
    d->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, scene);
    d->step(0);
  }
  void TearDown() override {
    Director::getInstance()->reset();
    AutoreleasePool::current().clear();
  }
  // Cuts the coordinates to whole points, which loses nothing here because the pixel positions
  // used are even.
  static std::string at(Touch* t) {
    return std::to_string(int(t->getLocation().x)) + "," + std::to_string(int(t->getLocation().y));
  }

  Scene* scene = nullptr;
  SdlInput input{nullptr};
  std::vector<std::string> log;
};

// With a 200 x 400 frame over 100 x 200 points, pixel (20, 0) becomes x 20 / 2 = 10 and y (400 -
// 0) / 2 = 200, since y is flipped. The right button pressed in between adds no second touch, and
// motion after the release is dropped.
TEST_F(SdlInputTest, LeftMouseIsOneFingerInWorldPoints) {
  input.handle(mouseMotion(10, 10));  // no button: nothing
  input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 20, 0));
  input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 30, 0, SDL_BUTTON_RIGHT));
  input.handle(mouseMotion(40, 200));
  input.handle(mouseButton(SDL_MOUSEBUTTONUP, 60, 400));
  input.handle(mouseMotion(10, 10));
  EXPECT_EQ(log, (std::vector<std::string>{"began 10,200", "moved 20,100", "ended 30,0"}));
}

TEST_F(SdlInputTest, EscIsTheBackKeyBackspaceAndEnterHaveTheirOwnCodes) {
  input.handle(key(SDL_KEYDOWN, SDLK_ESCAPE));
  input.handle(key(SDL_KEYUP, SDLK_ESCAPE));
  input.handle(key(SDL_KEYDOWN, SDLK_BACKSPACE));
  input.handle(key(SDL_KEYUP, SDLK_BACKSPACE));
  // A release is reported even when no press came before it.
  input.handle(key(SDL_KEYUP, SDLK_RETURN));
  input.handle(key(SDL_KEYUP, SDLK_a));  // letters come as text
  EXPECT_EQ(log, (std::vector<std::string>{"pressed 6", "released 6", "pressed " + std::to_string(kKeyBackspace),
                                           "released " + std::to_string(kKeyBackspace),
                                           "released " + std::to_string(kKeyEnter)}));
}

TEST_F(SdlInputTest, TypedTextReachesTheTextListener) {
  auto* typing = KeyboardListener::create();
  // The fixture's own key listener has no text callback, so the log gains a single line from this
  // one.
  typing->onTextInput = [this](const std::string& text) { log.push_back("text " + text); };
  Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(typing, scene);
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  std::snprintf(e.text.text, sizeof e.text.text, "%s", "ё");
  input.handle(e);
  EXPECT_EQ(log, (std::vector<std::string>{"text ё"}));
}

TEST_F(SdlInputTest, WindowEventsReachTheApplicationAndDirector) {
  RecordingApplication app;
  input.handle(windowEvent(SDL_WINDOWEVENT_RESTORED));  // not minimised yet: nothing
  input.handle(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
  // A second minimise while already in the background must not call the application again.
  input.handle(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
  EXPECT_TRUE(input.isInBackground());
  input.handle(windowEvent(SDL_WINDOWEVENT_RESTORED));
  EXPECT_EQ(app.calls, (std::vector<std::string>{"background", "foreground"}));

  input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 20, 0));
  // The button is still down when focus goes, so the touch has to end as cancelled rather than
  // wait for a release that may go to another window.
  input.handle(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
  EXPECT_EQ(log.back(), "cancelled");

  input.handle(windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 300, 600));
  EXPECT_EQ(Director::getInstance()->getFrameSize(), Size(300, 600));

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  input.handle(quit);
  EXPECT_TRUE(Director::getInstance()->isEnded());

  // Clears the ended state left by the first quit; otherwise the last check could not show that
  // the handler replaces ending the director.
  Director::getInstance()->reset();
  bool asked = false;
  input.setQuitHandler([&] { asked = true; });  // the program's orderly exit
  input.handle(quit);
  EXPECT_TRUE(asked);
  EXPECT_FALSE(Director::getInstance()->isEnded());
}

}  // namespace
}  // namespace platform
