// The desktop frame loop: events, one director step, the frame on screen.
// Tests do not use it; they step the director by hand.
//
// The desktop frame loop: events, then one director step at the animation
// interval (which the game may change at any time), then the frame on
// screen. While the window is minimised or the director's animation is
// stopped (the game stops it on going to the background) nothing is stepped
// or drawn, and that time is not given to the next step.
// run() returns once the director has ended; the director is then reset.
// Launching the application (didFinishLaunching) is the program's business,
// before run(). The time scale multiplies the time each step is given (the
// pace of the steps stays the animation interval).
//
// A program that steps the director itself (the automation driver) uses
// pumpEvents and present instead of run.
#pragma once

#include <functional>

#include "platform/render/gl_renderer.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/window.h"

namespace platform {

class Director;

// What a turn of the loop does once the events are handled.
enum class FrameTurn {
  Pause,  // in the background, animation stopped or ended: no step, no frame
  Wait,   // the animation interval has not passed since the last step
  Step,   // step the director and show the frame
};
FrameTurn nextFrameTurn(const Director& director, bool inBackground, double sinceLastStep);
// How long the loop sleeps in the events before that turn: until the step
// is due, rounded up so the loop never spins through the last millisecond.
unsigned frameWaitMilliseconds(const Director& director, FrameTurn turn, double sinceLastStep);

class FrameLoop {
 public:
  // Sets the director's frame size and renderer to the window's.
  FrameLoop(Window& window, GlRenderer& renderer);
  void run();

  // What closing the window does (SdlInput::setQuitHandler).
  void setQuitHandler(std::function<void()> handler) { input_.setQuitHandler(std::move(handler)); }
  void setTimeScale(double scale) { time_scale_ = scale; }
  // Called around each step the loop takes, with the time given to it; the
  // end hook runs after the frame is on screen. Start-up timing uses them.
  using StepHook = std::function<void(float dt)>;
  void setStepHooks(StepHook before, StepHook after) {
    before_step_ = std::move(before);
    after_step_ = std::move(after);
  }
  // Handles the waiting events, first waiting up to `waitMilliseconds` for one.
  void pumpEvents(unsigned waitMilliseconds);
  void present() { window_.present(); }
  bool isInBackground() const { return input_.isInBackground(); }

 private:
  Window& window_;
  GlRenderer& renderer_;
  SdlInput input_;
  double time_scale_ = 1;
  StepHook before_step_, after_step_;
};

}  // namespace platform
