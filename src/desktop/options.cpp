/*
 * Turns the command line into a DesktopOptions. parse_options goes through the arguments once: a
 * switch is set directly, while an option with a value is looked up in kValued and passed to
 * apply, which picks the conversion and the range check. The first wrong argument ends the parse
 * with the reason in error; what was stored before it stays, so the options are complete only on
 * true. An option given twice keeps its last value.
 */
#include "desktop/options.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace desktop {
namespace {

const char* const kUsage =
    "usage: starloom [options]\n"
    "  --size WxH             window size in pixels (default 720x1280, a phone in portrait;\n"
    "                         without it a visible window is scaled down to fit the display)\n"
    "  --dpi N                screen density the game is told (default 320: a phone)\n"
    "  --data DIR             the writable folder (default the XDG data folder); made if missing\n"
    "  --language ru|en       the device language (default from the locale)\n"
    "  --russia yes|no        whether the host reports a device set up for Russia (default no)\n"
    "  --consent N            the host's personal-ads consent state (default 3: ask)\n"
    "  --online yes|no        the connectivity probe's answer, given without the network\n"
    "                         (default no; the video offer and sign-in need yes)\n"
    "  --offscreen            no window: draw offscreen (also when there is no display)\n"
    "  --time-scale X         game seconds per second in the window (default 1)\n"
    "  --assets DIR           the built content folder\n"
    "  --automation stdio|tcp:PORT\n"
    "                         take driver commands as JSON lines on stdin/stdout, or on\n"
    "                         127.0.0.1:PORT (tcp:0 picks a free port and prints it)\n"
    "  --stats                the statistics overlay: frame time, draw calls, nodes\n"
    "  --marks                start-up timing marks on stderr, for the start-up benchmark\n"
    "  --help                 this text\n";

// Each name here needs its own branch in apply: the last branch there takes whatever is left as
// --automation, so a name added only here would be parsed as a driver channel.
constexpr std::string_view kValued[] = {"--size",   "--dpi",        "--data",   "--language",  "--russia",
                                         "--consent", "--online",    "--time-scale", "--assets", "--automation"};

bool takes_value(std::string_view name) {
  for (std::string_view valued : kValued) {
    if (name == valued) return true;
  }
  return false;
}

// The switch an option without a value sets, or null.
bool* flag_of(std::string_view name, DesktopOptions& options) {
  if (name == "--offscreen") return &options.offscreen;
  if (name == "--stats") return &options.stats;
  if (name == "--marks") return &options.marks;
  return nullptr;
}

bool to_int(std::string_view text, int& value) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number that fits an int: "320" passes, while "320px", "+320" and the
  // empty text fail. On false, value may still have changed, as "320px" stores 320.
  return ec == std::errc() && end == text.data() + text.size();
}

bool to_yes_no(std::string_view text, bool& value) {
  // The comma stores the answer and then returns true, which says that the word was understood,
  // not that it was yes.
  if (text == "yes") return value = true, true;
  if (text == "no") return value = false, true;
  return false;
}

bool parse_size(std::string_view text, DesktopOptions& options) {
  size_t x = text.find('x');
  if (x == std::string_view::npos) return false;
  int w = 0, h = 0;
  // "720x1280" splits at index 3 into 720 and 1280; "720x1280x2" fails, since "1280x2" is not a
  // number.
  if (!to_int(text.substr(0, x), w) || !to_int(text.substr(x + 1), h)) return false;
  if (w < 64 || h < 64 || w > 8192 || h > 8192) return false;
  options.width = w;
  options.height = h;
  // Makes a visible window keep this size instead of being fitted to the display.
  options.size_given = true;
  return true;
}

bool parse_automation(std::string_view text, AutomationOption& option) {
  if (text == "stdio") {
    option.kind = AutomationOption::Kind::Stdio;
    return true;
  }
  if (!text.starts_with("tcp:")) return false;
  int port = -1;
  // Port 0 passes, as the request for a free one; a bare "tcp:" already fails in to_int.
  if (!to_int(text.substr(4), port) || port < 0 || port > 65535) return false;
  option.kind = AutomationOption::Kind::Tcp;
  option.port = port;
  return true;
}

bool parse_time_scale(const std::string& text, double& scale) {
  char* end = nullptr;
  scale = std::strtod(text.c_str(), &end);
  // strtod also reads "inf" and "nan", which isfinite refuses. For an empty text it stops at the
  // string's end as if all were read, so emptiness needs its own test. "1e3" passes, being exactly
  // the upper limit.
  return end && *end == '\0' && !text.empty() && std::isfinite(scale) && scale > 0 && scale <= 1000;
}

// One option with its value; false with `error` set when it is not right.
bool apply(const std::string& name, const std::string& value, DesktopOptions& o, std::string& error) {
  bool ok = true;
  if (name == "--size") {
    ok = parse_size(value, o);
  } else if (name == "--dpi") {
    ok = to_int(value, o.dpi) && o.dpi >= 50 && o.dpi <= 1000;
  } else if (name == "--data") {
    o.data_dir = value;
    ok = !value.empty();
  } else if (name == "--language") {
    o.language = value;
    ok = value == "ru" || value == "en";
  } else if (name == "--russia") {
    bool ru = false;
    ok = to_yes_no(value, ru);
    o.android_ru = ru;
  } else if (name == "--consent") {
    int state = 0;
    ok = to_int(value, state);
    o.personal_ad_state = state;
  } else if (name == "--online") {
    ok = to_yes_no(value, o.online);
  } else if (name == "--time-scale") {
    ok = parse_time_scale(value, o.time_scale);
  } else if (name == "--assets") {
    o.assets_dir = value;
    ok = !value.empty();
  } else {
    ok = parse_automation(value, o.automation);
  }
  if (!ok) error = "bad value for " + name + ": \"" + value + "\"";
  return ok;
}

}  // namespace

bool parse_options(int argc, const char* const* argv, DesktopOptions& options, std::string& error) {
  // A false result with an empty error is how the caller tells --help from a mistake.
  error.clear();
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") return false;
    // Switches are matched before any '=' is split off, so "--stats=yes" ends as an unknown
    // option.
    if (bool* flag = flag_of(arg, options)) {
      *flag = true;
      continue;
    }
    std::string value;
    size_t equals = arg.find('=');
    bool inline_value = arg.starts_with("--") && equals != std::string::npos;
    if (inline_value) {
      // The split is at the first '=', so a value may hold more of them: "--data=a=b" gives "a=b".
      value = arg.substr(equals + 1);
      arg.resize(equals);
    }
    if (!takes_value(arg)) {
      error = "unknown option " + arg;
      return false;
    }
    if (!inline_value) {
      if (i + 1 >= argc) {
        error = "missing value for " + arg;
        return false;
      }
      // The next argument is taken whatever it looks like: "--data --stats" names the folder
      // --stats and sets no switch.
      value = argv[++i];
    }
    if (!apply(arg, value, options, error)) return false;
  }
  return true;
}

const char* usage_text() { return kUsage; }

}  // namespace desktop
