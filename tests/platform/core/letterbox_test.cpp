#include "platform/base/letterbox.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Letterbox, FitsTheDesignWithItsAspectKept) {
  struct Case {
    Size frame, design;
    Rect box;
  } cases[] = {
      {{720, 1280}, {720, 1280}, {0, 0, 720, 1280}},   // the start: no bars
      {{1440, 1280}, {720, 1280}, {360, 0, 720, 1280}},  // wider: bars left and right
      {{720, 2560}, {720, 1280}, {0, 640, 720, 1280}},   // taller: bars above and below
      {{360, 640}, {720, 1280}, {0, 0, 360, 640}},      // smaller, same shape
      {{301, 400}, {100, 200}, {50, 0, 200, 400}},       // odd width: whole pixels
      {{0, 0}, {720, 1280}, {0, 0, 0, 0}},               // no window yet
  };
  for (const auto& c : cases) {
    EXPECT_EQ(letterboxRect(c.frame, c.design), c.box) << c.frame.width << "x" << c.frame.height;
  }
}

TEST(Letterbox, WindowPixelsMapBackThroughTheSameBox) {
  Size frame{1440, 1280}, design{720, 1280};
  EXPECT_EQ(frameToDesign({360, 1280}, frame, design), Vec2(0, 0));    // bottom left of the picture
  EXPECT_EQ(frameToDesign({1080, 0}, frame, design), Vec2(720, 1280));  // top right
  EXPECT_EQ(frameToDesign({720, 640}, frame, design), Vec2(360, 640));  // centre
  EXPECT_LT(frameToDesign({100, 640}, frame, design).x, 0);             // on the left bar
  // Half size: one window pixel is two design points.
  EXPECT_EQ(frameToDesign({90, 80}, {360, 640}, design), Vec2(180, 1120));
}

}  // namespace
}  // namespace platform
