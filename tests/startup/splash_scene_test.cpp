// The splash: resources loaded once 0.1 s after it shows, the main menu
// 1.0 s after that, the back key ignored; and the way out through the exit
// screen's stand-in.
#include <gmock/gmock.h>

#include "app/base_scene.h"
#include "app/game_scene_manager.h"
#include "app/scene_manager.h"
#include "base/registry.h"
#include "managers/game_font_manager.h"
#include "platform/events/event_dispatcher.h"
#include "platform/scene/label.h"
#include "startup/placeholder_scene.h"
#include "startup/scene_table.h"
#include "startup/startup_fixture.h"

namespace {

using ::testing::ElementsAre;

void back() { platform::Director::getInstance()->getEventDispatcher()->injectKeyReleased(platform::kKeyBack); }

class SplashTimingTest : public StartupTest, public ::testing::WithParamInterface<float> {};

TEST_P(SplashTimingTest, LoadsOnceAtATenthThenShowsTheMenuASecondLater) {
  const float dt = GetParam();
  int steps = 0;
  // Holds the number of finished steps at each loading. The counter goes up after step() returns,
  // so a load inside the first step is stored as 0.
  std::vector<int> loaded_at_step;
  ManagerFactories factories = ManagerFactories::defaults();
  factories.fonts = [&] {
    loaded_at_step.push_back(steps);
    return GameFontManager::create();
  };
  ASSERT_TRUE(launch(factories));
  EXPECT_EQ(shown_id(), GE_SPLASH_SCENE);

  int menu_at_step = -1;
  // The bound of three simulated seconds turns a menu that never comes into a failed check instead
  // of an endless loop.
  while (menu_at_step < 0 && steps * dt < 3) {
    director().step(dt);
    ++steps;
    if (shown_id() == GE_MAIN_MENU_SCENE) menu_at_step = steps;
  }
  ASSERT_EQ(loaded_at_step.size(), 1u);
  // Loading ran inside the first step that reached 0.1 s.
  EXPECT_GE((loaded_at_step[0] + 1) * dt, 0.1f - 1e-4f);
  // With dt 0.05 the load falls in the second step and 1 is stored: 2 * 0.05 reaches 0.1 and 1 *
  // 0.05 does not. The 1e-4 absorbs float rounding.
  EXPECT_LT(loaded_at_step[0] * dt, 0.1f - 1e-4f);
  ASSERT_GT(menu_at_step, 0);
  EXPECT_GE(menu_at_step * dt, 1.1f - 1e-4f);
  // Scenes change only on whole steps, so one dt of lateness is allowed: at 0.25 the menu may come
  // at step 5, 1.25 s, under the limit of 1.35.
  EXPECT_LE(menu_at_step * dt, 1.1f + dt + 1e-4f);
  // The splash must not stay in the history, or the menu would have it as a screen to go back to.
  EXPECT_THAT(get_scene_manager()->get_history(), ElementsAre(GE_MAIN_MENU_SCENE));
}

// The splash's own interval, half of it, and a slow machine's long frames.
INSTANTIATE_TEST_SUITE_P(Steps, SplashTimingTest, ::testing::Values(0.1f, 0.05f, 0.25f));

TEST_F(StartupTest, TheSplashIgnoresTheBackKey) {
  ASSERT_TRUE(launch());
  back();
  advance(0.05f);
  back();
  EXPECT_EQ(shown_id(), GE_SPLASH_SCENE);
  EXPECT_FALSE(director().isEnded());
  EXPECT_THAT(get_scene_manager()->get_history(), ElementsAre(GE_SPLASH_SCENE));
  advance(1.1f);
  EXPECT_EQ(shown_id(), GE_MAIN_MENU_SCENE);
}

TEST_F(StartupTest, BackAtTheMenuShowsTheExitScreenWhichEndsTheProgramASecondLater) {
  ASSERT_TRUE(launch());
  advance(1.2f);
  ASSERT_EQ(shown_id(), GE_MAIN_MENU_SCENE);
  EXPECT_EQ(get_running_screen()->getName(), "MainMenuScene");

  back();
  EXPECT_EQ(shown_id(), GE_OTHER_GAMES_SCENE);
  EXPECT_EQ(get_running_screen()->getName(), "OtherGamesScene");
  EXPECT_TRUE(get_scene_manager()->get_history().empty());
  // The two advances bracket the second: the director still runs after 0.9 s and has ended after
  // 1.0 s.
  advance(0.9f);
  EXPECT_FALSE(director().isEnded());
  advance(0.1f);
  EXPECT_TRUE(director().isEnded());
  EXPECT_EQ(app_->exit_status(), 0);
}

TEST_F(StartupTest, APlaceholderNamesItsScene) {
  GameSceneTable table = game_scene_table();
  table.rows[GE_SETTINGS_SCENE].creator = &placeholder<GE_SETTINGS_SCENE>;
  ManagerFactories factories = ManagerFactories::defaults();
  factories.scenes = [table] { return GameSceneManager::create(table); };
  ASSERT_TRUE(launch(factories));
  advance(1.2f);
  get_scene_manager()->SwitchSceneForward(GE_SETTINGS_SCENE);
  BaseScene* screen = get_running_screen();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->getName(), "SettingsScene");
  // The cast gives null for a missing child as well as for one that is not a label, so the check
  // below covers both before the text is read.
  auto* label = dynamic_cast<platform::Label*>(screen->getChildByName("placeholder_label"));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->getString(), "SettingsScene (scene 2)");
}

}  // namespace
