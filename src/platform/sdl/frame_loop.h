// The desktop frame loop: events, then one director step at the animation
// interval (which the game may change at any time), then the frame on
// screen. While the window is minimised nothing is stepped or drawn.
// run() returns once the director has ended; the director is then reset.
// Launching the application (didFinishLaunching) is the program's business,
// before run().
#pragma once

#include "platform/render/gl_renderer.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/window.h"

namespace platform {

class FrameLoop {
 public:
  // Sets the director's frame size and renderer to the window's.
  FrameLoop(Window& window, GlRenderer& renderer);
  void run();

 private:
  void pumpEvents(unsigned waitMilliseconds);

  Window& window_;
  GlRenderer& renderer_;
  SdlInput input_;
};

}  // namespace platform
