// A held key types its letter once.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/base/autorelease_pool.h"
#include "platform/events/event_dispatcher.h"
#include "platform/events/keyboard_listener.h"
#include "platform/runtime/director.h"
#include "platform/scene/scene.h"
#include "platform/sdl/sdl_input.h"

namespace platform {
namespace {

// The event is zeroed first, so fields a test does not set hold no stray values. The repeat flag
// is how SDL marks a key down that comes from holding the key.
SDL_Event key_down(SDL_Keycode sym, bool repeat) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = sym;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

// The text lives in a fixed array inside the event, so snprintf both bounds and terminates it.
SDL_Event text(const char* typed) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  std::snprintf(e.text.text, sizeof e.text.text, "%s", typed);
  return e;
}

TEST(SdlHeldKey, TypesOnceAndAgainAfterANewPress) {
  Director* director = Director::getInstance();
  director->reset();
  Scene* scene = Scene::create();
  director->runWithScene(scene);
  std::vector<std::string> typed;
  auto* typing = KeyboardListener::create();
  typing->onTextInput = [&typed](const std::string& t) { typed.push_back(t); };
  director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(typing, scene);
  director->step(0);
  SdlInput input(nullptr);
  input.handle(key_down(SDLK_a, false));
  input.handle(text("a"));
  // The repeated key down makes the text that follows it be dropped, so three texts of "a" leave
  // one entry in the list.
  input.handle(key_down(SDLK_a, true));  // held
  input.handle(text("a"));
  input.handle(key_down(SDLK_a, true));
  input.handle(text("a"));
  // A key down without the repeat flag ends that suppression, and its text is delivered again.
  input.handle(key_down(SDLK_b, false));
  input.handle(text("b"));
  input.handle(text("ж"));  // text without a key event (an input method) still comes
  EXPECT_EQ(typed, (std::vector<std::string>{"a", "b", "ж"}));
  director->reset();
  // Runs after the reset, so that objects the director has let go of can be released here.
  AutoreleasePool::current().clear();
}

}  // namespace
}  // namespace platform
