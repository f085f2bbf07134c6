#pragma once
// The application delegate: start-up, resource loading, background and
// foreground, and the orderly exit.
//
// Start-up (didFinishLaunching) sends the connectivity probe, sets up the
// director and the design resolution (one design unit per pixel of the
// window's frame), picks the asset set (setSearchPath), makes the string
// manager, configures the plug-in kit with the deciphered configuration,
// makes the store and the log manager, takes the language from the store,
// makes the scene manager and switches to the splash. The splash calls
// load_resources(): fonts, sounds, ads, game services, the sprite sheets,
// the achievements and the game engine with its stored game.
//
// Failure: the first manager that cannot be made stops the start (or the
// loading) at once, leaves the later ones null, logs one line naming it
// and sets exit_status() to 1; start-up then returns false, and a failed
// loading ends through doExit().
//
// What the desktop program decides reaches start-up through the platform:
// the writable folder (FileUtils), the language and DPI (Device), the host
// answers (the desktop host activity) and the connectivity probe's answer.
//
// Every manager is retained once and released by release_managers(), from
// the destructor, in the order engine, services, ads, sound, fonts, scenes,
// database, log, strings. Log lines: "STARLOOM : AppDelegate <step>".
#include "app/main_application.h"
#include "startup/manager_factories.h"

class AppDelegate : public MainApplication {
 public:
  // The name that prefixes the start-up log lines.
  static constexpr const char* kLogName = "AppDelegate";
  // The high asset set's reference screen, in pixels.
  static constexpr float kReferenceWidth = 1536;
  static constexpr float kReferenceHeight = 2048;

  explicit AppDelegate(ManagerFactories factories = ManagerFactories::defaults());
  ~AppDelegate() override;

  GLContextAttrs initGLContextAttrs() const override;
  bool didFinishLaunching() override;
  void didEnterBackground() override;
  void willEnterForeground() override;

  void doExit() override;
  bool load_resources() override;
  void reload_localized_resources() override {}

  // Chooses the asset set for a frame of `frame_area` square pixels and
  // installs the five search paths.
  void setSearchPath(float frame_area);
  void release_managers();

  // The screen diagonal in inches setSearchPath worked with (0 before).
  float get_diagonal_inches() const { return diagonal_inches; }

 private:
  bool create_start_managers();
  void log_step(const char* text) const;
  bool fail(const char* manager);

  ManagerFactories factories;
  float diagonal_inches = 0;
};

// The area below which the medium asset set is taken, for a screen of
// `diagonal_inches`: 0.3 (tablets, 8 inches and more) or 0.4 of the
// reference screen.
float resolution_threshold(float diagonal_inches);
