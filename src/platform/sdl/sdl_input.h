// Turns SDL events into touches, keys and text for the dispatcher.
// No multi-touch and no game controllers.
//
// The left mouse button is one finger (touch id 0); Esc is the back key,
// Backspace and Enter have codes of their own; typed text goes to the text
// listener (SDL's text input is on while the video subsystem runs), once
// per key press: a held key's repeated text is dropped;
// minimising and restoring the window send the current application to the
// background and back; a resize updates the director's frame size and the
// renderer's window size (the picture keeps its aspect, base/letterbox.h);
// closing the window (SIGINT and SIGTERM too, through SDL) runs the quit
// handler, by default the director's end().
#pragma once

#include <functional>

union SDL_Event;

namespace platform {

class GlRenderer;

class SdlInput {
 public:
  // `renderer` may be null (nothing to resize).
  explicit SdlInput(GlRenderer* renderer) : renderer_(renderer) {}

  // Window points per drawable pixel differ on high-density screens.
  void setPixelsPerPoint(float x, float y) {
    pixels_per_point_x_ = x;
    pixels_per_point_y_ = y;
  }

  void setQuitHandler(std::function<void()> handler) { on_quit_ = std::move(handler); }

  void handle(const SDL_Event& event);
  bool isInBackground() const { return in_background_; }

 private:
  void handleWindowEvent(const SDL_Event& event);

  void handleKey(const SDL_Event& event);

  GlRenderer* renderer_;
  std::function<void()> on_quit_;
  float pixels_per_point_x_ = 1, pixels_per_point_y_ = 1;
  bool finger_down_ = false;
  bool in_background_ = false;
  bool key_repeating_ = false;  // the last key down was a held key's repeat
};

}  // namespace platform
