#include "platform/sdl/frame_loop.h"

#include <SDL.h>

#include <algorithm>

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
  Uint64 last = SDL_GetPerformanceCounter();
  auto since = [&] { return double(SDL_GetPerformanceCounter() - last) / ticks; };
  while (!director->isEnded()) {
    double sinceStep = since();
    FrameTurn turn = nextFrameTurn(*director, input_.isInBackground(), sinceStep);
    // Events are awaited until the next step is due.
    unsigned wait = turn == FrameTurn::Pause  ? kPausedWaitMilliseconds
                    : turn == FrameTurn::Wait ? unsigned((interval(*director) - sinceStep) * 1000)
                                              : 0;
    pumpEvents(wait);
    switch (nextFrameTurn(*director, input_.isInBackground(), since())) {
      case FrameTurn::Pause:
        last = SDL_GetPerformanceCounter();  // time away is not game time
        break;
      case FrameTurn::Wait:
        break;
      case FrameTurn::Step: {
        double dt = std::min(since(), kLongestStep);
        last = SDL_GetPerformanceCounter();
        director->step(float(dt));
        window_.present();
        break;
      }
    }
  }
  director->reset();
}

}  // namespace platform
