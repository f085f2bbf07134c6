#pragma once
// Start-up marks (--marks): what the start-up benchmark reads to split the
// way from process start to the main menu's first frame into its phases.
//
// One line per mark on stderr, with the system's monotonic clock, the one
// the benchmark reads just before it starts the program:
//
//   mark <seconds> main                  main() entered
//   mark <seconds> window                the window and its GL context made
//   mark <seconds> log <line>            every log line (the start-up steps)
//   mark <seconds> step <dt> <screen>    a frame loop step began, given dt
//   mark <seconds> stepped <screen>      that frame is on screen
//   mark <seconds> menu                  the menu's first frame, after glFinish
//
// The step lines stop after the menu mark; log lines go on being marked.
namespace platform {
class FrameLoop;
}

namespace desktop {

// CLOCK_MONOTONIC in seconds.
double monotonic_seconds();
// Call first thing in main(); the main mark carries that time.
void note_main_entered();

// Prints the main and window marks and hooks the log and the loop.
void start_marks(platform::FrameLoop& loop);

}  // namespace desktop
