/*
 * Drives the director from the browser's animation frames. start registers the callbacks, and
 * frame passes the clock to turn in seconds. turn handles events, asks nextFrameTurn whether a
 * step is due and, if so, steps and presents. A negative last_step_, set at first, on showing the
 * page and after an end, makes the next stepping turn measure from its own time.
 */
#include "platform/web/browser_loop.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>

#include "platform/runtime/application.h"
#include "platform/runtime/director.h"
#include "platform/sdl/frame_loop.h"

namespace platform {
namespace {

// As on the desktop: a stall (a debugger, a busy tab) must not jump the game clock.
constexpr double kLongestStep = 0.25;

void frame(void* loop) { static_cast<BrowserLoop*>(loop)->turn(emscripten_get_now() / 1000.0); }

}  // namespace

void BrowserLoop::start() {
  // Both callbacks keep a bare pointer to this object, so it must stay alive at the same address.
  emscripten_set_visibilitychange_callback(this, EM_FALSE,
                                          [](int, const EmscriptenVisibilityChangeEvent* event, void* loop) {
                                            static_cast<BrowserLoop*>(loop)->visibilityChanged(event->hidden);
                                            return EM_FALSE;
                                          });
  // 0 frames per second: the browser's animation frames.
  emscripten_set_main_loop_arg(frame, this, 0, EM_FALSE);
}

void BrowserLoop::visibilityChanged(bool hidden) {
  if (hidden == hidden_) return;
  hidden_ = hidden;
  Application* app = Application::current();
  if (hidden) {
    if (app) app->didEnterBackground();
    if (on_hidden_) on_hidden_();
  } else {
    last_step_ = -1;  // time away is not game time
    if (app) app->willEnterForeground();
  }
}

void BrowserLoop::turn(double now) {
  Director* director = Director::getInstance();
  loop_.pumpEvents(0);
  if (director->isEnded()) {
    // Runs again on each frame while the director stays ended, so the handler must bear repeated
    // calls.
    if (on_ended_) on_ended_();
    last_step_ = -1;
    return;
  }
  if (!stepping_) return;
  if (last_step_ < 0) last_step_ = now;
  double since = now - last_step_ + late_;
  switch (nextFrameTurn(*director, hidden_ || loop_.isInBackground(), since)) {
    case FrameTurn::Pause:
      last_step_ = now;
      late_ = 0;
      return;
    case FrameTurn::Wait:
      return;
    case FrameTurn::Step:
      break;
  }
  double due = std::max(0.001, double(director->getAnimationInterval()));
  // With 0.016 due and 0.020 passed, 0.004 is carried over and the next step comes 0.012 after
  // this one. The cap of one interval stops a stall from causing a run of catch-up steps.
  late_ = std::clamp(since - due, 0.0, due);
  // Leaves late_ out: that time was already given to the previous step.
  double dt = std::min(now - last_step_, kLongestStep);
  last_step_ = now;
  director->step(float(dt * time_scale_));
  loop_.present();
}

}  // namespace platform
