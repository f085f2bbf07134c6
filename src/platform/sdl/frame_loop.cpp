#include "platform/sdl/frame_loop.h"

#include <SDL.h>

#include <algorithm>

#include "platform/runtime/director.h"

namespace platform {
namespace {

// A stall (a debugger, a dragged window) must not jump the game clock.
constexpr double kLongestStep = 0.25;

}  // namespace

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
  while (!director->isEnded()) {
    double since = double(SDL_GetPerformanceCounter() - last) / ticks;
    double interval = std::max(0.001f, director->getAnimationInterval());
    unsigned wait = since < interval ? unsigned((interval - since) * 1000) : 0;
    pumpEvents(input_.isInBackground() ? 100 : wait);
    since = double(SDL_GetPerformanceCounter() - last) / ticks;
    if (input_.isInBackground()) last = SDL_GetPerformanceCounter();
    if (input_.isInBackground() || director->isEnded() || since < interval) continue;
    last = SDL_GetPerformanceCounter();
    director->step(float(std::min(since, kLongestStep)));
    window_.present();
  }
  director->reset();
}

}  // namespace platform
