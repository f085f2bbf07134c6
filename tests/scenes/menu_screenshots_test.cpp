// Screenshots for a person to look at, written to <build>/screenshots/:
// the main menu at a fresh, a 45 % and a used-up budget, the final screen
// at 8 s and 12 s, and each page of the tutorial with its demonstration at
// 5.5 s, in both languages, on a phone (720 x 1280) and a tablet
// (1536 x 2048). Every node the player sees must lie on the screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/game_scene.h"
#include "app/game_scene_manager.h"
#include "base/registry.h"
#include "game/game_engine.h"
#include "platform/events/event_dispatcher.h"
#include "platform/gfx/offscreen.h"
#include "scenes/menu_fixture.h"

namespace menu_test {
namespace {

namespace fs = std::filesystem;

class MenuScreenshotsTest : public MenuScenesTest {
 protected:
  void shoot(const platform::Size& frame, const char* language) {
    platform::test::Offscreen offscreen(int(frame.width), int(frame.height));
    ASSERT_TRUE(offscreen.ready());
    use_device(frame, language);
    // Fireworks scattered as luck would have them.
    chance_ = ScriptedChance({0.13f, 0.71f, 0.42f, 0.93f, 0.05f, 0.37f, 0.66f, 0.88f, 0.21f, 0.55f, 0.02f, 0.79f, 0.3f});
    start();
    suffix_ = std::string("_") + language + (frame.width > 1000 ? "_tablet" : "_phone");
    fs::create_directories(folder());

    for (float seconds : {0.0f, 2700.0f, GameEngine::kGameSeconds}) {
      play_for(seconds - get_game_engine()->get_elapsed_time());
      rebuild();
      advance(0.5f);
      save(offscreen, "menu_" + std::to_string(int(seconds)));
    }
    tap("play");
    advance(8 - 1.0f / 30);
    save(offscreen, "final_8s");
    advance(4);
    save(offscreen, "final_12s");

    tap("back");
    // The tutorial as before a first game.
    get_scene_manager()->SwitchSceneForward(GE_DEMO_SCENE);
    advance(3.1f);
    save(offscreen, "demo_page_1");
    tap("continue");
    advance(2.1f);
    save(offscreen, "demo_page_2");
    tap("continue");
    advance(5.5f - 1.0f / 30);
    save(offscreen, "demo_5_5s");
    advance(3);
    save(offscreen, "demo_page_3_end");
    TearDown();
    SetUp();
  }

 private:
  static fs::path folder() { return fs::path(STARLOOM_BINARY_DIR) / "screenshots"; }
  void save(platform::test::Offscreen& offscreen, const std::string& name) {
    offscreen.frame();
    std::string error;
    EXPECT_TRUE(offscreen.renderer->saveFrameAsPng((folder() / (name + suffix_ + ".png")).string(), error)) << error;
  }
  std::string suffix_;
};

TEST_F(MenuScreenshotsTest, MenuFinalAndTutorialInBothLanguagesOnPhoneAndTablet) {
  for (const platform::Size& frame : {kPhone, kTablet})
    for (const char* language : {"en", "ru"}) {
      SCOPED_TRACE(std::string(language) + (frame.width > 1000 ? " tablet" : " phone"));
      shoot(frame, language);
    }
}

}  // namespace
}  // namespace menu_test
