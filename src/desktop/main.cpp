// starloom: the game on the desktop. See desktop_program.h and options.h.
#include <cstdio>
#include <string>

#include "desktop/desktop_program.h"
#include "desktop/memory_setup.h"
#include "desktop/options.h"
#include "desktop/startup_marks.h"

// Sets up the allocator before the options are read, then runs the game or stops at the usage
// text: on stdout with status 0 for --help, on stderr with status 2 for a mistake.
int main(int argc, char** argv) {
  desktop::note_main_entered();
  desktop::set_up_memory();
  desktop::DesktopOptions options;
  std::string error;
  if (!desktop::parse_options(argc, argv, options, error)) {
    if (!error.empty()) std::fprintf(stderr, "starloom: %s\n", error.c_str());
    std::fputs(desktop::usage_text(), error.empty() ? stdout : stderr);
    return error.empty() ? 0 : 2;
  }
  return desktop::run_desktop_program(options);
}
