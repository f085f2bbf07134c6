/*
 * Feeds command lines to the option parser and checks the fields it fills, or the message it gives
 * when it refuses. The tests go through a helper that supplies the program name, so only the
 * arguments under test are written out. A false result with a message means a bad line; false with
 * an empty message means that help was asked for.
 */
#include "desktop/options.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace desktop {
namespace {

bool parse(std::vector<const char*> args, DesktopOptions& options, std::string& error) {
  args.insert(args.begin(), "starloom");
  return parse_options(int(args.size()), args.data(), options, error);
}

TEST(Options, DefaultsAreAPhoneInPortraitOfflineWithAWindow) {
  DesktopOptions options;
  std::string error;
  ASSERT_TRUE(parse({}, options, error)) << error;
  EXPECT_EQ(options.width, 720);
  EXPECT_EQ(options.height, 1280);
  EXPECT_FALSE(options.size_given);
  EXPECT_FALSE(options.online);
  EXPECT_FALSE(options.offscreen);
  EXPECT_EQ(options.automation.kind, AutomationOption::Kind::None);
  // 720 x 1280 at the default density is a phone of under 8 inches.
  double inches = std::hypot(options.width / double(options.dpi), options.height / double(options.dpi));
  // The diagonal is about 1469 pixels, so this holds for a default density above roughly 184 dots
  // per inch.
  EXPECT_LT(inches, 8.0);
}

TEST(Options, EveryOptionTakesItsValue) {
  DesktopOptions o;
  std::string error;
  // Covers both ways to give a value, --size 1200x1920 and --dpi=240, and flags that take none,
  // such as --offscreen, which must not swallow the option after them.
  ASSERT_TRUE(parse({"--size", "1200x1920", "--dpi=240", "--data", "/var/games/x", "--language", "ru", "--russia",
                     "yes", "--consent", "1", "--online", "yes", "--offscreen", "--time-scale", "4",
                     "--assets", "a", "--automation", "tcp:0", "--stats", "--marks"},
                    o, error))
      << error;
  EXPECT_EQ(o.width, 1200);
  EXPECT_EQ(o.height, 1920);
  EXPECT_TRUE(o.size_given);
  EXPECT_EQ(o.dpi, 240);
  EXPECT_EQ(o.data_dir, "/var/games/x");
  EXPECT_EQ(o.language, "ru");
  EXPECT_EQ(o.android_ru, true);
  EXPECT_EQ(o.personal_ad_state, 1);
  EXPECT_TRUE(o.online);
  EXPECT_TRUE(o.offscreen);
  EXPECT_TRUE(o.stats);
  EXPECT_TRUE(o.marks);
  EXPECT_EQ(o.time_scale, 4);
  EXPECT_EQ(o.assets_dir, "a");
  EXPECT_EQ(o.automation.kind, AutomationOption::Kind::Tcp);
  EXPECT_EQ(o.automation.port, 0);

  // The same options object is used again, so the new kind has to replace the Tcp left by the
  // first parse.
  ASSERT_TRUE(parse({"--automation", "stdio"}, o, error));
  EXPECT_EQ(o.automation.kind, AutomationOption::Kind::Stdio);
}

TEST(Options, ABadLineSaysWhatIsWrong) {
  struct Case {
    std::vector<const char*> args;
    const char* says;
  } cases[] = {
      {{"--size", "720"}, "--size"},
      {{"--size", "10x10"}, "--size"},
      {{"--dpi", "abc"}, "--dpi"},
      {{"--language", "de"}, "--language"},
      {{"--online", "maybe"}, "--online"},
      {{"--time-scale", "0"}, "--time-scale"},
      {{"--automation", "tcp:99999"}, "--automation"},
      {{"--automation", "udp:1"}, "--automation"},
      {{"--frobnicate"}, "unknown option --frobnicate"},
      {{"--data"}, "missing value for --data"},
  };
  // 10x10 is well formed but still refused as a size, and 99999 is past 65535, the highest TCP
  // port.
  for (const auto& c : cases) {
    DesktopOptions options;
    std::string error;
    EXPECT_FALSE(parse(c.args, options, error)) << c.says;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
  DesktopOptions options;
  // Starts non-empty to show that the parser clears it, since the empty message is what tells help
  // from a bad line.
  std::string error = "stale";
  EXPECT_FALSE(parse({"--help"}, options, error));
  EXPECT_EQ(error, "");  // help is not an error
  for (const char* name : {"--size", "--dpi", "--data", "--language", "--russia", "--consent", "--online",
                           "--offscreen", "--time-scale", "--assets", "--automation"}) {
    EXPECT_NE(std::string(usage_text()).find(name), std::string::npos) << name;
  }
}

}  // namespace
}  // namespace desktop
