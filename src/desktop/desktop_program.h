#pragma once
// The desktop program around the application delegate, as a phone's engine
// would host it: the machine set up from the options (writable folder, one
// program per folder, language, density, host answers, connectivity), the
// window (or an offscreen surface) made with the delegate's context
// attributes, start-up, then the frame loop or the automation driver until
// the director ends. Closing the window, SIGINT and SIGTERM end the program
// through the delegate's doExit at once.
//
// The exit status: 0, or 1 when start-up failed (the delegate's), when
// another program runs on the same writable folder, or when the window or
// the driver's channel could not be made.
#include "desktop/options.h"

class MainApplication;

namespace platform {
class FrameLoop;
}

namespace desktop {

// Closing the window (and SIGINT, SIGTERM) runs the application's doExit;
// the loop gives each step `time_scale` times the time that passed.
void connect_loop(platform::FrameLoop& loop, MainApplication& application, double time_scale);

int run_desktop_program(const DesktopOptions& options);

// Neither DISPLAY nor WAYLAND_DISPLAY is set: SDL would fall back to its
// offscreen driver without a word, so the program says it does.
bool has_display();

}  // namespace desktop
