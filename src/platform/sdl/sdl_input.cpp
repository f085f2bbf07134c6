/*
 * Translates SDL events into calls on the director's dispatcher, the current application and the
 * renderer. handle sorts the events and leaves keys and window changes to handleKey and
 * handleWindowEvent. finger_down_ keeps touches paired: one begins only when none is down, and
 * moves, ends or is cancelled only while one is. in_background_ pairs the minimise and restore
 * notices in the same way.
 */
#include "platform/sdl/sdl_input.h"

#include <SDL.h>

#include "platform/events/event_dispatcher.h"
#include "platform/events/key_code.h"
#include "platform/render/gl_renderer.h"
#include "platform/runtime/application.h"
#include "platform/runtime/director.h"

namespace platform {
namespace {

// 0: a key the game does not hear.
KeyCode gameKey(SDL_Keycode key) {
  switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return kKeyBack;
    case SDLK_BACKSPACE:
      return kKeyBackspace;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return kKeyEnter;
    default:
      return 0;
  }
}

}  // namespace

void SdlInput::handle(const SDL_Event& event) {
  Director* director = Director::getInstance();
  EventDispatcher* dispatcher = director->getEventDispatcher();
  // SDL gives mouse positions in window points, but the director converts from frame pixels: at 2
  // pixels per point, (100, 50) goes in as (200, 100).
  auto world = [&](int x, int y) {
    return director->convertFrameToWorld(Vec2(x * pixels_per_point_x_, y * pixels_per_point_y_));
  };
  switch (event.type) {
    case SDL_QUIT:
      if (on_quit_) {
        on_quit_();
      } else {
        director->end();
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button != SDL_BUTTON_LEFT || finger_down_) break;
      finger_down_ = true;
      dispatcher->injectTouchBegan(world(event.button.x, event.button.y));
      break;
    case SDL_MOUSEMOTION:
      if (finger_down_) dispatcher->injectTouchMoved(world(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEBUTTONUP:
      // A release with no touch down is ignored, as when losing the focus has already cancelled
      // the touch.
      if (event.button.button != SDL_BUTTON_LEFT || !finger_down_) break;
      finger_down_ = false;
      dispatcher->injectTouchEnded(world(event.button.x, event.button.y));
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // SDL sends the text of a key after its key down, so this flag decides whether the
      // SDL_TEXTINPUT that follows is passed on. A key up leaves it unchanged.
      if (event.type == SDL_KEYDOWN) key_repeating_ = event.key.repeat != 0;
      handleKey(event);
      break;
    case SDL_TEXTINPUT:
      // A held key types once: the text of its repeats is dropped.
      if (!key_repeating_) dispatcher->injectTextInput(event.text.text);
      break;
    case SDL_WINDOWEVENT:
      handleWindowEvent(event);
      break;
    default:
      break;
  }
}

void SdlInput::handleKey(const SDL_Event& event) {
  KeyCode key = gameKey(event.key.keysym.sym);
  if (!key) return;
  EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
  // A held key gives one press and one release, however many repeats SDL sends between them.
  if (event.type == SDL_KEYUP) {
    dispatcher->injectKeyReleased(key);
  } else if (!event.key.repeat) {
    dispatcher->injectKeyPressed(key);
  }
}

void SdlInput::handleWindowEvent(const SDL_Event& event) {
  Application* app = Application::current();
  switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
      // A second minimise without a restore between is dropped, so the application does not hear
      // of the same change twice.
      if (in_background_) break;
      in_background_ = true;
      if (app) app->didEnterBackground();
      break;
    case SDL_WINDOWEVENT_RESTORED:
      if (!in_background_) break;
      in_background_ = false;
      if (app) app->willEnterForeground();
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED: {
      // The event's size is in window points: 800 × 600 at 1.5 pixels per point becomes 1200 ×
      // 900, and the director and the renderer get the same figures.
      int w = int(event.window.data1 * pixels_per_point_x_);
      int h = int(event.window.data2 * pixels_per_point_y_);
      Director::getInstance()->setFrameSize(Size(float(w), float(h)));
      if (renderer_) renderer_->setWindowSize(w, h);
      break;
    }
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // A finger cannot stay down while the window is away.
      if (finger_down_) Director::getInstance()->getEventDispatcher()->injectTouchCancelled();
      // With the flag cleared, later motion and the button's release send nothing until a new
      // press begins a touch.
      finger_down_ = false;
      break;
    default:
      break;
  }
}

}  // namespace platform
