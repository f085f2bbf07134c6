// The scene manager: the history, the broadcasts to the live screen, the
// two-step exit, the back key, and the sprite sheets each screen wants.
#include <gmock/gmock.h>

#include <functional>
#include <string>

#include "app/base_scene.h"
#include "app/game_scene_manager.h"
#include "app/main_application.h"
#include "app/spritesheets.h"
#include "base/locales.h"
#include "base/registry.h"
#include "build_settings.h"
#include "platform/base/autorelease_pool.h"
#include "platform/base/ref_ptr.h"
#include "platform/events/event_dispatcher.h"
#include "platform/resources/file_utils.h"
#include "platform/resources/sprite_frame_cache.h"
#include "platform/resources/texture_key.h"
#include "platform/runtime/director.h"
#include "support/log_capture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

platform::Director& director() { return *platform::Director::getInstance(); }

// Counts the broadcasts it receives.
class Screen : public BaseScene {
 public:
  // Follows the same contract as the real creators in the table: null when the set-up fails,
  // otherwise an autoreleased screen that lives on only if something retains it.
  static Screen* create(int id) {
    auto* screen = new Screen(id);
    if (!screen->base_init({0, 9, 37, 255})) {
      screen->release();
      return nullptr;
    }
    screen->autorelease();
    return screen;
  }
  explicit Screen(int scene_id) : BaseScene(30), id(scene_id) {}
  int getID() const override { return id; }
  // The four broadcasts share one counter, so a test sees how many arrived but not which.
  void update_locale() override { ++broadcasts; }
  void update_after_gift(int) override { ++broadcasts; }
  void update_after_reward() override { ++broadcasts; }
  void update_achievements() override { ++broadcasts; }

  int id;
  int broadcasts = 0;
};

// The table holds plain function pointers, which cannot carry an id, so the id is baked into a
// separate function for each row.
template <int Id>
BaseScene* make_screen() {
  return Screen::create(Id);
}

// The about screen, until told to refuse.
bool g_refuse = false;
// The switch is a global because a plain function pointer has no other way to receive it.
BaseScene* make_refusing() { return g_refuse ? nullptr : Screen::create(GE_ABOUT_SCENE); }

// Keeps the callback handed to the exit screen, so a test can call it as if that screen had
// finished.
std::function<void()> g_on_exit;
BaseScene* make_exit_screen(std::function<void()> on_exit) {
  g_on_exit = std::move(on_exit);
  return Screen::create(GE_OTHER_GAMES_SCENE);
}

// Rows stand in id order, and a test replaces one through rows[GE_ABOUT_SCENE], so a row's
// position and its id have to agree.
GameSceneTable test_table() {
  return {{{
              {0, "MainMenuScene", &make_screen<0>},
              {1, "PlayScene", &make_screen<1>},
              {2, "SettingsScene", &make_screen<2>},
              {3, "AboutScene", &make_screen<3>},
              {4, "OtherGamesScene", &make_screen<4>},
              {5, "GiftScene", &make_screen<5>},
              {6, "FinalScene", &make_screen<6>},
              {7, "DemoScene", &make_screen<7>},
              {8, "SplashScene", &make_screen<8>},
          }},
          &make_exit_screen};
}

// doExit just counts, so a test can go through the whole exit and keep running.
class CountingApplication : public MainApplication {
 public:
  bool didFinishLaunching() override { return true; }
  void didEnterBackground() override {}
  void willEnterForeground() override {}
  void doExit() override { ++exits; }
  bool load_resources() override { return true; }
  void reload_localized_resources() override {}
  GLContextAttrs initGLContextAttrs() const override { return {}; }
  int exits = 0;
};

// The flags and the cached frames are cleared together. A flag left true without its frames would
// make load_spritesheets skip that row.
void forget_sheets() {
  for (spritesheet_entry& sheet : g_spritesheets) sheet.loaded = false;
  platform::SpriteFrameCache::instance().removeAll();
}

class SceneManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    director().reset();
    forget_sheets();
    // All four key parts and the search paths are in place before the first switch, because
    // showing a screen other than the splash loads real sheets.
    for (int part = 0; part < 4; ++part) platform::setTextureKeyPart(part, build_settings::texture_key[part]);
    platform::FileUtils::instance().setSearchPaths({"images/md", "images"});
    make(test_table());
  }
  void TearDown() override {
    director().reset();
    g_sceneManager = nullptr;
    manager_.reset();
    // The stored callback is a global and would otherwise outlive the manager it was made by.
    g_on_exit = nullptr;
    forget_sheets();
    platform::FileUtils::instance().setSearchPaths({});
    platform::AutoreleasePool::current().clear();
  }
  // A test may call this again with another table. The registry holds a raw pointer, so it has to
  // be set anew whenever manager_ changes.
  void make(const GameSceneTable& table) {
    manager_ = GameSceneManager::create(table);
    g_sceneManager = manager_.get();
  }
  Screen* shown() { return dynamic_cast<Screen*>(get_running_screen()); }
  // Gives -1 when no Screen is running, a value that no row of the table uses as an id.
  int shown_id() {
    Screen* screen = shown();
    return screen ? screen->id : -1;
  }
  void forward(std::initializer_list<int> ids) {
    for (int id : ids) manager_->SwitchSceneForward(id);
  }
  const std::vector<int>& history() { return manager_->get_history(); }

  CountingApplication app_;  // g_main_application while the manager is made
  platform::RefPtr<GameSceneManager> manager_;
};

TEST_F(SceneManagerTest, TheSplashIsDroppedAndBackRecreatesTheScreenBelow) {
  // An empty history answers -1.
  EXPECT_EQ(manager_->GetPrevSceneID(), -1);
  forward({GE_SPLASH_SCENE, GE_MAIN_MENU_SCENE});
  EXPECT_THAT(history(), ElementsAre(0));

  forward({GE_PLAY_SCENE});
  // Holding the first screen also keeps its address in use, so the pointer comparison below really
  // proves that a new object was made.
  platform::RefPtr<Screen> first_play = shown();
  forward({GE_GIFT_SCENE});
  // Despite the name, this is the id on top of the history, here the gift screen being shown.
  // Going back takes it off and leaves 0, 1.
  EXPECT_EQ(manager_->GetPrevSceneID(), GE_GIFT_SCENE);
  manager_->SwitchSceneBack();
  EXPECT_THAT(history(), ElementsAre(0, 1));
  EXPECT_EQ(shown_id(), GE_PLAY_SCENE);
  EXPECT_NE(shown(), first_play.get());  // a fresh screen for every visit
  EXPECT_EQ(shown()->getName(), "PlayScene");
}

TEST_F(SceneManagerTest, ReplaceTakesThePlaceOfTheShownScreen) {
  forward({GE_MAIN_MENU_SCENE, GE_SETTINGS_SCENE});
  // The top entry is swapped, not added to: 0, 2 becomes 0, 1.
  manager_->ReplaceScene(GE_PLAY_SCENE);
  EXPECT_THAT(history(), ElementsAre(0, 1));
  EXPECT_EQ(shown_id(), GE_PLAY_SCENE);
  // The same screen over itself stays live.
  manager_->SwitchSceneForward(GE_PLAY_SCENE);
  // Going forward to the same id is a new visit with its own entry, not a no-op.
  EXPECT_THAT(history(), ElementsAre(0, 1, 1));
  manager_->update_locale();
  EXPECT_EQ(shown()->broadcasts, 1);
}

TEST_F(SceneManagerTest, BackAtTheRootShowsTheExitScreenThenExitsOnce) {
  forward({GE_MAIN_MENU_SCENE});
  platform::RefPtr<Screen> menu = shown();
  // The menu is the last entry, so going back empties the history and shows the screen from
  // make_exit_screen. The application is not asked to exit until that screen calls back.
  manager_->SwitchSceneBack();
  EXPECT_THAT(history(), IsEmpty());
  EXPECT_TRUE(manager_->is_exit_screen_shown());
  EXPECT_EQ(shown_id(), GE_OTHER_GAMES_SCENE);
  EXPECT_EQ(shown()->getName(), "OtherGamesScene");
  EXPECT_EQ(app_.exits, 0);

  // No broadcast reaches the exit screen or the menu left behind.
  manager_->update_achievements();
  manager_->update_after_gift(3);
  EXPECT_EQ(shown()->broadcasts, 0);
  EXPECT_EQ(menu->broadcasts, 0);

  ASSERT_TRUE(g_on_exit);
  g_on_exit();  // the exit screen is done
  EXPECT_EQ(app_.exits, 1);
  // Neither a direct exit nor a second callback reaches the application again, so the count stays
  // at 1.
  manager_->doExit();
  g_on_exit();
  EXPECT_EQ(app_.exits, 1);
}

TEST_F(SceneManagerTest, AScreenLeftStopsHearingBroadcastsAtOnce) {
  forward({GE_MAIN_MENU_SCENE});
  platform::RefPtr<Screen> menu = shown();
  forward({GE_ABOUT_SCENE});
  manager_->update_locale();
  manager_->update_after_reward();
  EXPECT_EQ(menu->broadcasts, 0);  // still alive: held here
  // One count for the locale and one for the reward.
  EXPECT_EQ(shown()->broadcasts, 2);
}

TEST_F(SceneManagerTest, AScreenThatCannotBeMadeLeavesTheWayBackAsItWas) {
  GameSceneTable table = test_table();
  // The table is a copy, so the refusing creator stays within this test.
  table.rows[GE_ABOUT_SCENE].creator = &make_refusing;
  make(table);
  // The about screen has to be made once, so that the history becomes 0, 3, 2 with a refusing
  // screen right below the one shown.
  g_refuse = false;
  forward({GE_MAIN_MENU_SCENE, GE_ABOUT_SCENE, GE_SETTINGS_SCENE});
  g_refuse = true;
  LogCapture log;
  forward({GE_ABOUT_SCENE, 42, -1});
  manager_->ReplaceScene(GE_ABOUT_SCENE);
  manager_->SwitchSceneBack();  // to the about screen below
  // One line for each failure: the refused about screen, the ids 42 and -1 that have no row, the
  // replace and the way back.
  EXPECT_EQ(log.lines.size(), 5u);
  EXPECT_THAT(history(), ElementsAre(0, 3, 2));
  EXPECT_EQ(shown_id(), GE_SETTINGS_SCENE);
  manager_->update_locale();
  EXPECT_EQ(shown()->broadcasts, 1);  // still the live screen
}

TEST_F(SceneManagerTest, TheBackKeyGoesThroughTheSceneManager) {
  // Here a real manager is registered, so the key released on the shown screen ends in
  // SwitchSceneBack: first to the menu, then to the exit screen.
  forward({GE_MAIN_MENU_SCENE, GE_SETTINGS_SCENE});
  director().getEventDispatcher()->injectKeyReleased(platform::kKeyBack);
  EXPECT_THAT(history(), ElementsAre(0));
  EXPECT_EQ(shown_id(), GE_MAIN_MENU_SCENE);
  director().getEventDispatcher()->injectKeyReleased(platform::kKeyBack);
  EXPECT_TRUE(manager_->is_exit_screen_shown());
}

std::vector<bool> sheets_loaded() {
  std::vector<bool> loaded;
  for (const spritesheet_entry& sheet : g_spritesheets) loaded.push_back(sheet.loaded);
  return loaded;
}

TEST_F(SceneManagerTest, SheetsAreLoadedForEveryScreenButTheSplash) {
  forward({GE_SPLASH_SCENE});
  EXPECT_EQ(sheets_loaded(), std::vector<bool>(11, false));
  forward({GE_MAIN_MENU_SCENE});
  EXPECT_EQ(sheets_loaded(), std::vector<bool>(11, true));
  for (const spritesheet_entry& sheet : g_spritesheets) {
    EXPECT_TRUE(platform::SpriteFrameCache::instance().isSheetLoaded(sheet.file)) << sheet.file;
  }
}

// The sheet rows and the locale are globals that these tests edit. They are saved after the base
// set-up has cleared the flags, and put back before the base tear-down.
class SpritesheetTest : public SceneManagerTest {
 protected:
  void SetUp() override {
    SceneManagerTest::SetUp();
    saved_ = g_spritesheets;
    saved_locale_ = ge_cur_locale;
  }
  void TearDown() override {
    g_spritesheets = saved_;
    ge_cur_locale = saved_locale_;
    SceneManagerTest::TearDown();
  }
  bool in_cache(int row) { return platform::SpriteFrameCache::instance().isSheetLoaded(g_spritesheets[row].file); }

  std::array<spritesheet_entry, 11> saved_;
  GameLocales saved_locale_ = GE_LOCALE_RU;
};

TEST_F(SpritesheetTest, RowsFollowTheScreensMaskAndTheLanguage) {
  ge_cur_locale = GE_LOCALE_EN;
  // The mask has one bit per screen id: 1 << 1 = 2 matches the play screen, while the main menu
  // with id 0 looks for bit 0 and does not find it.
  g_spritesheets[0].scenes_mask = 1 << GE_PLAY_SCENE;  // play only
  g_spritesheets[1].locale = GE_LOCALE_RU;              // the other language
  g_spritesheets[2].locale = GE_LOCALE_EN;

  load_spritesheets(GE_PLAY_SCENE);
  EXPECT_TRUE(g_spritesheets[0].loaded && in_cache(0));
  EXPECT_FALSE(g_spritesheets[1].loaded || in_cache(1));
  EXPECT_TRUE(g_spritesheets[2].loaded && in_cache(2));

  load_spritesheets(GE_MAIN_MENU_SCENE);
  EXPECT_FALSE(g_spritesheets[0].loaded || in_cache(0));  // not wanted: removed
  EXPECT_TRUE(g_spritesheets[2].loaded);

  // A loaded sheet of another language stays when the language changes.
  ge_cur_locale = GE_LOCALE_RU;
  // The language is checked when a row is about to load, not for unloading: the English row 2
  // stays, and the Russian row 1 loads now.
  load_spritesheets(GE_MAIN_MENU_SCENE);
  EXPECT_TRUE(g_spritesheets[2].loaded && in_cache(2));
  EXPECT_TRUE(g_spritesheets[1].loaded);

  // An id beyond the mask's bits is wanted by no row.
  load_spritesheets(ge_gleamtide_scene_names(40));
  EXPECT_EQ(sheets_loaded(), std::vector<bool>(11, false));
}

TEST_F(SpritesheetTest, ASecondLoadForTheSameScreenAddsNothing) {
  load_spritesheets(GE_PLAY_SCENE);
  // Dropped behind the table's back: a second load does not read it again.
  platform::SpriteFrameCache::instance().removeSpriteFramesFromFile(g_spritesheets[3].file);
  // Loading goes by the row's flag and does not look into the cache, so row 3 keeps its flag while
  // its frames are gone.
  load_spritesheets(GE_PLAY_SCENE);
  EXPECT_FALSE(in_cache(3));
  EXPECT_TRUE(g_spritesheets[3].loaded);
}

TEST_F(SpritesheetTest, AchievementSheetsLoadWhateverTheirMaskAndLanguage) {
  // With an empty mask no screen would want row 9, and row 10 is in the other language, so
  // load_spritesheets would load neither.
  g_spritesheets[9].scenes_mask = 0;
  g_spritesheets[10].locale = GE_LOCALE_EN;
  ge_cur_locale = GE_LOCALE_RU;
  load_achievement_spritesheets();
  std::vector<bool> expected(11, false);
  expected[9] = expected[10] = true;
  EXPECT_EQ(sheets_loaded(), expected);
  EXPECT_TRUE(in_cache(9) && in_cache(10));
}

TEST_F(SpritesheetTest, ASheetThatCannotBeReadStaysNotLoaded) {
  g_spritesheets[0].file = "missing_sheet.plist";
  LogCapture log;
  load_spritesheets(GE_MAIN_MENU_SCENE);
  // The failure is logged and the flag stays false, while the rows after it still load.
  EXPECT_FALSE(g_spritesheets[0].loaded);
  EXPECT_TRUE(g_spritesheets[1].loaded);
  EXPECT_FALSE(log.lines.empty());
}

}  // namespace
