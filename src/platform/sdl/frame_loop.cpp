#include "platform/sdl/frame_loop.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/runtime/director.h"

namespace platform {
namespace {

// A stall (a debugger, a dragged window) must not jump the game clock.
constexpr double kLongestStep = 0.25;
// A paused loop still wakes now and then; any event wakes it at once.
constexpr unsigned kPausedWaitMilliseconds = 100;

double interval(const Director& director) { return std::max(0.001f, director.getAnimationInterval()); }

}  // namespace

FrameTurn nextFrameTurn(const Director& director, bool inBackground, double sinceLastStep) {
  if (inBackground || !director.isAnimating() || director.isEnded()) return FrameTurn::Pause;
  return sinceLastStep < interval(director) ? FrameTurn::Wait : FrameTurn::Step;
}

unsigned frameWaitMilliseconds(const Director& director, FrameTurn turn, double sinceLastStep) {
  switch (turn) {
    case FrameTurn::Pause:
      return kPausedWaitMilliseconds;
    case FrameTurn::Wait:
      // The tolerance keeps a float interval such as 0.1f at 100 ms, not 101.
      return unsigned(std::ceil((interval(director) - sinceLastStep) * 1000 - 1e-3));
    case FrameTurn::Step:
      break;
  }
  return 0;
}

FrameLoop::FrameLoop(Window& window, GlRenderer& renderer)
    : window_(window), renderer_(renderer), input_(&renderer) {
  int points_w = 0, points_h = 0;
  SDL_GetWindowSize(window.sdlWindow(), &points_w, &points_h);
  if (points_w > 0 && points_h > 0) {
    input_.setPixelsPerPoint(float(window.pixelWidth()) / float(points_w),
                             float(window.pixelHeight()) / float(points_h));
  }
  renderer_.setTarget(nullptr);
  renderer_.setWindowSize(window.pixelWidth(), window.pixelHeight());
  Director* director = Director::getInstance();
  director->setFrameSize(Size(float(window.pixelWidth()), float(window.pixelHeight())));
  director->setRenderer(&renderer_);
}

void FrameLoop::pumpEvents(unsigned waitMilliseconds) {
  SDL_Event event;
  if (waitMilliseconds > 0 && SDL_WaitEventTimeout(&event, int(waitMilliseconds))) {
    input_.handle(event);
  }
  while (SDL_PollEvent(&event)) input_.handle(event);
}

void FrameLoop::run() {
  Director* director = Director::getInstance();
  const double ticks = double(SDL_GetPerformanceFrequency());
  auto now = [ticks] { return double(SDL_GetPerformanceCounter()) / ticks; };
  double lastStep = now();
  // How late the last step came: the next one is due that much earlier, so
  // waking on whole milliseconds keeps the average rate at the interval.
  double late = 0;
  while (!director->isEnded()) {
    double since = now() - lastStep + late;
    FrameTurn turn = nextFrameTurn(*director, input_.isInBackground(), since);
    pumpEvents(frameWaitMilliseconds(*director, turn, since));
    double woke = now();
    since = woke - lastStep + late;
    switch (nextFrameTurn(*director, input_.isInBackground(), since)) {
      case FrameTurn::Pause:
        lastStep = woke;  // time away is not game time
        late = 0;
        break;
      case FrameTurn::Wait:
        break;
      case FrameTurn::Step: {
        double dt = std::min(woke - lastStep, kLongestStep);
        double due = interval(*director);
        late = std::clamp(since - due, 0.0, due);
        lastStep = woke;
        float given = float(dt * time_scale_);
        if (before_step_) before_step_(given);
        director->step(given);
        window_.present();
        if (after_step_) after_step_(given);
        break;
      }
    }
  }
  director->reset();
}

}  // namespace platform
