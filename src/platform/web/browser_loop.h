#pragma once
// The frame loop of the web build: the browser calls it on each animation
// frame; it never blocks and never sleeps.
//
// Each browser frame it handles the waiting events, then steps the director
// when the animation interval has passed (the desktop loop's rule,
// nextFrameTurn) and shows the frame. While the page is hidden the browser
// sends no frames, the application is in the background (didEnterBackground
// on hiding, willEnterForeground on showing) and that time is not game time.
// When the director ends (the game's exit), `onEnded` is called instead of
// stepping; it may start the game again.

#include <functional>

namespace platform {

class FrameLoop;

class BrowserLoop {
 public:
  explicit BrowserLoop(FrameLoop& loop) : loop_(loop) {}
  BrowserLoop(const BrowserLoop&) = delete;
  BrowserLoop& operator=(const BrowserLoop&) = delete;

  void setOnEnded(std::function<void()> handler) { on_ended_ = std::move(handler); }
  void setOnHidden(std::function<void()> handler) { on_hidden_ = std::move(handler); }
  void setTimeScale(double scale) { time_scale_ = scale; }
  // Off: the frames only handle events; a driver steps the director itself.
  void setStepping(bool stepping) { stepping_ = stepping; }

  // Hands the loop to the browser and returns at once; the loop lives as long
  // as the page.
  void start();

  // One browser frame at `now` seconds.
  void turn(double now);

 private:
  void visibilityChanged(bool hidden);

  FrameLoop& loop_;
  std::function<void()> on_ended_, on_hidden_;
  double time_scale_ = 1;
  double last_step_ = -1;
  double late_ = 0;
  bool hidden_ = false;
  bool stepping_ = true;
};

}  // namespace platform
