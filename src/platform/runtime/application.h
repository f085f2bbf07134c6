#pragma once
// The application callbacks: launched, to the background, back to the foreground.
// It runs no loop; the frame loop calls it.

namespace platform {

// The game's entry points. The program makes one application, which becomes
// the current one, and calls these as the window comes up, is minimised and
// is restored.
class Application {
 public:
  Application();
  virtual ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // The window exists; false stops the program.
  virtual bool didFinishLaunching() = 0;
  virtual void didEnterBackground() = 0;
  virtual void willEnterForeground() = 0;

  // The application made last and not yet destroyed, or nullptr.
  static Application* current();
};

}  // namespace platform
