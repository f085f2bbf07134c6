#pragma once
// The command line of the desktop program.
//
//   starloom [--size WxH] [--dpi N] [--data DIR] [--language ru|en]
//            [--russia yes|no] [--consent N] [--online yes|no] [--offscreen]
//            [--time-scale X] [--assets DIR] [--automation stdio|tcp:PORT]
//            [--stats] [--marks]
//
// parse_options fills the options, or says what is wrong with the line in
// `error` (an empty error with false: --help was asked for).
#include <optional>
#include <string>

namespace desktop {

struct AutomationOption {
  enum class Kind { None, Stdio, Tcp } kind = Kind::None;
  int port = 0;  // tcp: 0 lets the system choose
};

struct DesktopOptions {
  // A phone in portrait. Without --size a visible window is scaled down to
  // fit the display; --size is taken as it is.
  int width = 720;
  int height = 1280;
  bool size_given = false;
  // 320 dpi makes 720 × 1280 a 4.6-inch phone, so the start picks the
  // medium asset set; 1200 × 1920 at 240 dpi is a 9.4-inch tablet.
  int dpi = 320;
  std::string data_dir;  // "" : the XDG data folder
  std::string language;  // "" : from the locale
  std::optional<bool> android_ru;
  std::optional<int> personal_ad_state;
  // The connectivity probe's answer; the machine is offline, so "no".
  bool online = false;
  bool offscreen = false;
  bool stats = false;  // the statistics overlay, switched on after start-up
  bool marks = false;  // start-up timing marks on stderr (startup_marks.h)
  double time_scale = 1;
  std::string assets_dir;  // "" : the assets beside the program's build
  AutomationOption automation;
};

bool parse_options(int argc, const char* const* argv, DesktopOptions& options, std::string& error);
const char* usage_text();

}  // namespace desktop
