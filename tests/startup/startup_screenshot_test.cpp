// The splash and a placeholder as drawn, written to <build>/screenshots/
// for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/gfx/offscreen.h"
#include "startup/placeholder_scene.h"
#include "startup/scene_table.h"
#include "startup/startup_fixture.h"

namespace {

namespace fs = std::filesystem;

bool is_backdrop(const uint8_t* pixel) { return pixel[0] == 0 && pixel[1] == 9 && pixel[2] == 37; }

// Whether any pixel of row y differs from the backdrop.
bool row_has_drawing(const platform::Image& frame, int y) {
  for (int x = 0; x < frame.width; ++x) {
    if (!is_backdrop(platform::test::pixelAt(frame, x, y))) return true;
  }
  return false;
}

TEST_F(StartupTest, SplashThenPlaceholderAsDrawn) {
  platform::test::Offscreen offscreen(kPhoneWidth, kPhoneHeight);
  ASSERT_TRUE(offscreen.ready());
  director().setFrameSize({kPhoneWidth, kPhoneHeight});
  // The menu as a placeholder, whatever the table holds.
  GameSceneTable table = game_scene_table();
  table.rows[GE_MAIN_MENU_SCENE].creator = &placeholder<GE_MAIN_MENU_SCENE>;
  ManagerFactories factories = ManagerFactories::defaults();
  factories.scenes = [table] { return GameSceneManager::create(table); };
  ASSERT_TRUE(launch(factories));
  fs::path folder = fs::path(STARLOOM_BINARY_DIR) / "screenshots";
  fs::create_directories(folder);
  std::string error;

  platform::Image splash = offscreen.frame();
  EXPECT_TRUE(offscreen.renderer->saveFrameAsPng((folder / "startup_splash.png").string(), error)) << error;
  EXPECT_TRUE(is_backdrop(platform::test::pixelAt(splash, 2, 2)));  // outside the picture's area
  EXPECT_TRUE(row_has_drawing(splash, kPhoneHeight / 2));

  advance(1.2f);
  platform::Image menu = offscreen.frame();
  EXPECT_TRUE(offscreen.renderer->saveFrameAsPng((folder / "startup_placeholder.png").string(), error)) << error;
  EXPECT_TRUE(row_has_drawing(menu, kPhoneHeight / 2));  // the label
  EXPECT_FALSE(row_has_drawing(menu, kPhoneHeight / 4));
}

}  // namespace
