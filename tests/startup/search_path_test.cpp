// The asset set by frame area and screen diagonal: the threshold, its edges
// at the float values, and the five search paths.
#include <gmock/gmock.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/registry.h"
#include "platform/resources/file_utils.h"
#include "platform/runtime/device.h"
#include "startup/startup_fixture.h"
#include "support/log_capture.h"

namespace {

using ::testing::ElementsAre;

// Both lists are compared with searchPaths() as whole vectors, so the order counts too: the two
// folders of the chosen set come first, and the shared ones follow.
const std::vector<std::string> kMedium = {"images/md", "fonts/md", "fonts", "db", "images"};
const std::vector<std::string> kHigh = {"images/hd", "fonts/hd", "fonts", "db", "images"};

struct Screen {
  const char* what;
  int width, height, dpi;  // gives the diagonal
  float area;              // what setSearchPath is given
  int resolution_class;
};

// The larger diagonal gets the lower threshold, so an area between the two values gives class 1 on
// a tablet and 0 on a phone.
const float kPhoneThreshold = resolution_threshold(6);
const float kTabletThreshold = resolution_threshold(10);

// The last two rows use that gap: an area of 1000000 lies between 943718.4 and 1258291.2, so only
// the diagonal decides, 800 / 100 = 8 inches against 800 / 101 = 7.92.
const Screen kScreens[] = {
    {"10-inch tablet", 1200, 1920, 226, 1200.0f * 1920, 1},
    {"6-inch phone", 720, 1280, 245, 720.0f * 1280, 0},
    {"phone at its threshold", 720, 1280, 245, kPhoneThreshold, 1},
    {"phone just below", 720, 1280, 245, std::nextafter(kPhoneThreshold, 0.0f), 0},
    {"tablet at its threshold", 1200, 1920, 226, kTabletThreshold, 1},
    {"tablet just below", 1200, 1920, 226, std::nextafter(kTabletThreshold, 0.0f), 0},
    // 800 px of diagonal: 8 inches at 100 dpi is a tablet, at 101 a phone.
    {"8 inches counts as a tablet", 480, 640, 100, 1000000, 1},
    {"just under 8 inches", 480, 640, 101, 1000000, 0},
};

TEST_F(StartupTest, ThresholdsAreFractionsOfTheReferenceScreen) {
  EXPECT_FLOAT_EQ(kPhoneThreshold, 1258291.2f);
  EXPECT_FLOAT_EQ(kTabletThreshold, 943718.4f);
}

TEST_F(StartupTest, TheAssetSetFollowsAreaAndDiagonal) {
  for (const Screen& screen : kScreens) {
    SCOPED_TRACE(screen.what);
    director().setFrameSize({float(screen.width), float(screen.height)});
    platform::Device::setDpi(screen.dpi);
    // Each row needs its own delegate, because a delegate keeps the first diagonal it measured.
    AppDelegate app;
    app.setSearchPath(screen.area);
    EXPECT_EQ(ge_cur_resolution_class, screen.resolution_class);
    EXPECT_EQ(platform::FileUtils::instance().searchPaths(), screen.resolution_class ? kHigh : kMedium);
  }
}

TEST_F(StartupTest, TheDiagonalIsMeasuredOnceAndTheChoiceLogged) {
  AppDelegate app;
  app.setSearchPath(100);
  float phone = app.get_diagonal_inches();
  EXPECT_NEAR(phone, std::hypot(720.0 / kPhoneDpi, 1280.0 / kPhoneDpi), 1e-5);

  // Measured again, this frame would give about 2264 / 100 = 22.6 inches; the same delegate must
  // keep the phone's 4.59.
  director().setFrameSize({1200, 1920});
  platform::Device::setDpi(100);
  LogCapture log;
  app.setSearchPath(1e7f);
  EXPECT_EQ(app.get_diagonal_inches(), phone);
  EXPECT_THAT(log.lines, ElementsAre("STARLOOM : HD"));
}

}  // namespace
