/*
 * Writes timed marks to stderr until the main menu has been drawn, and marks log lines beyond
 * that. The time saved by note_main_entered is printed only by start_marks, so it must be taken
 * first. From then on the loop's step hooks do the work, and the second one ends the step marks.
 */
#include "desktop/startup_marks.h"

#include <GLES2/gl2.h>

#include <cstdio>
#include <ctime>
#include <string>

#include "app/base_scene.h"
#include "app/scene_manager.h"
#include "app/scene_names.h"
#include "platform/base/log.h"
#include "platform/sdl/frame_loop.h"

namespace desktop {
namespace {

double main_entered = 0;

void mark(double at, const std::string& what) { std::fprintf(stderr, "mark %.6f %s\n", at, what.c_str()); }

std::string screen_name() {
  BaseScene* screen = get_running_screen();
  return screen ? screen->getName() : "-";
}

bool menu_shown() {
  BaseScene* screen = get_running_screen();
  return screen && screen->getID() == GE_MAIN_MENU_SCENE;
}

}  // namespace

double monotonic_seconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

void note_main_entered() { main_entered = monotonic_seconds(); }

void start_marks(platform::FrameLoop& loop) {
  mark(main_entered, "main");
  mark(monotonic_seconds(), "window");
  platform::setLogSink([](const std::string& line) {
    // Taken before the line is printed, so the printing does not count.
    double at = monotonic_seconds();
    std::fprintf(stderr, "%s\n", line.c_str());
    mark(at, "log " + line);
  });
  // Static because the hooks use it after this function has returned.
  static bool menu_drawn = false;
  menu_drawn = false;
  loop.setStepHooks(
      [](float dt) {
        if (!menu_drawn) mark(monotonic_seconds(), "step " + std::to_string(dt) + " " + screen_name());
      },
      [](float) {
        if (menu_drawn) return;
        mark(monotonic_seconds(), "stepped " + screen_name());
        if (!menu_shown()) return;
        // Waits for the GPU, so the menu mark includes the drawing itself.
        glFinish();
        menu_drawn = true;
        mark(monotonic_seconds(), "menu");
      });
}

}  // namespace desktop
