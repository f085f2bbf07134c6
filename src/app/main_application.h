#pragma once
// The game's abstract application: the engine's three callbacks (start-up
// finished, background, foreground) and the game's own three operations.
//
//   doExit()                      the orderly exit: stores paused, then the
//                                 director ends
//   load_resources()              the managers made while the splash shows;
//                                 false when one cannot be made
//   reload_localized_resources()  a hook nothing calls
//
// The program reads two things from it: the rendering context to ask for,
// before the window exists, and the exit status once the director has
// ended: 0, or 1 after a failed start-up or resource loading.
#include "platform/runtime/application.h"
#include "platform/sdl/window.h"

// The attributes of the rendering context the window is made with.
using GLContextAttrs = platform::ContextAttributes;

// Set once per process at start-up; the main menu clears it at its first
// rate check.
extern bool g_check_for_rate_dialog;

// Making it empties the manager registry and makes it g_main_application.
class MainApplication : public platform::Application {
 public:
  MainApplication();
  ~MainApplication() override;

  virtual void doExit() = 0;
  virtual bool load_resources() = 0;
  virtual void reload_localized_resources() = 0;

  // Asked before the window exists.
  virtual GLContextAttrs initGLContextAttrs() const = 0;

  // 0 unless start-up or resource loading failed, then 1.
  int exit_status() const { return exit_status_; }

 protected:
  void set_exit_status(int status) { exit_status_ = status; }

 private:
  int exit_status_ = 0;
};
