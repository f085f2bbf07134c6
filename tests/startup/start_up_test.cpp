// The delegate's start-up and resource loading: their order and log, the
// plug-in kit and the texture key before they are needed, a manager that
// cannot be made, background and foreground, the release.
#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "app/base_scene.h"
#include "app/game_scene_manager.h"
#include "app/scene_manager.h"
#include "base/registry.h"
#include "game/game_engine.h"
#include "platform/base/ref_ptr.h"
#include "platform/resources/texture_cache.h"
#include "platform/resources/texture_key.h"
#include "startup/scene_table.h"
#include "startup/splash_scene.h"
#include "startup/startup_fixture.h"
#include "storage/db.h"
#include "support/log_capture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

// Whether each registry pointer is set, in the order they are made.
std::vector<bool> managers_made() {
  // The position matters: entry i here belongs to kBroken[i], and the broken-manager test builds
  // its expected list from that index. A new manager has to go into both lists at the same place.
  return {g_stringManager != nullptr, g_dbManager != nullptr,      g_logManager != nullptr,
          g_sceneManager != nullptr,  g_fontManager != nullptr,    g_soundManager != nullptr,
          g_adManager != nullptr,     g_servicesManager != nullptr, g_game_engine != nullptr};
}

TEST_F(StartupTest, StartAndLoadLogTheStepsInOrder) {
  LogCapture log;
  ASSERT_TRUE(launch());
  // Without this step only the start-up half has run; the fonts, sounds, ads, services and engine
  // are made when the splash loads.
  advance(0.1f);
  // The match is exact, so an additional line fails it as well. The font manager and the engine
  // write no line on success, which is why the nine pointers are checked separately below.
  EXPECT_THAT(log.lines, ElementsAre("STARLOOM : MD",  //
                                     "STARLOOM : AppDelegate start to create managers",
                                     "STARLOOM : AppDelegate GameStringManager::create is OK",
                                     "STARLOOM : AppDelegate DB::create is OK",
                                     "STARLOOM : AppDelegate GameLogManager::create is OK",
                                     "STARLOOM : AppDelegate GameSceneManager::create is OK",
                                     "STARLOOM : AppDelegate SwitchSceneForward(GE_SPLASH_SCENE)",
                                     "STARLOOM : AppDelegate GameSoundManager::create is OK",
                                     "STARLOOM : AppDelegate GameAdsManager::create is OK",
                                     "STARLOOM : AppDelegate GameServicesManager::create is OK",
                                     "STARLOOM : load_spritesheets() OK"));
  EXPECT_THAT(managers_made(), ElementsAreArray(std::vector<bool>(9, true)));
  EXPECT_EQ(app_->exit_status(), 0);
  EXPECT_EQ(director().getDesignResolutionSize().width, kPhoneWidth);
  EXPECT_EQ(director().getDesignResolutionSize().height, kPhoneHeight);
  EXPECT_TRUE(g_check_for_rate_dialog);
}

TEST_F(StartupTest, ThePluginKitIsConfiguredBeforeItsFirstCall) {
  ASSERT_TRUE(launch());
  advance(0.1f);
  ASSERT_FALSE(kit_.calls.empty());
  EXPECT_EQ(kit_.calls.front(), "kit.configure");
  // A second configure call later in the run would pass the check on the first entry, so the calls
  // are counted too.
  EXPECT_EQ(kit_.callsStartingWith("kit.configure").size(), 1u);
  EXPECT_GT(kit_.calls.size(), 1u);  // the plug-ins were used after it
  // The deciphered text, as the string manager reads it.
  EXPECT_THAT(kit_.configuration, HasSubstr("\"android\""));
}

// What the texture key and cache held when the splash, the first screen
// with a picture, was made.
bool g_key_set_at_splash = false;
// These are file-level variables because the scene table is given the address of a plain function,
// which cannot carry captured state.
std::size_t g_textures_at_splash = 0;

// Both values are read before the real splash is built, since building it may already load its
// picture. The error text is dropped; only whether a key exists matters here.
BaseScene* watched_splash() {
  std::string error;
  g_key_set_at_splash = platform::textureKey(error).has_value();
  g_textures_at_splash = platform::TextureCache::instance().count();
  return screen<SplashScene>();
}

TEST_F(StartupTest, AllFourTextureKeyPartsAreSetBeforeTheFirstTexture) {
  // The cache is one instance for the whole process, so pictures left in it would spoil the count
  // of zero expected below.
  platform::TextureCache::instance().removeAllTextures();
  GameSceneTable table = game_scene_table();
  table.rows[GE_SPLASH_SCENE].creator = &watched_splash;
  ManagerFactories factories = ManagerFactories::defaults();
  factories.scenes = [table] { return GameSceneManager::create(table); };
  g_key_set_at_splash = false;
  // The start values are the opposite of what is expected, so the checks fail if watched_splash
  // never runs.
  g_textures_at_splash = 99;

  ASSERT_TRUE(launch(factories));
  EXPECT_TRUE(g_key_set_at_splash);
  EXPECT_EQ(g_textures_at_splash, 0u);
  EXPECT_EQ(shown_id(), GE_SPLASH_SCENE);
}

// Counts what the scene manager passes on to the shown screen.
class ListeningMenu : public BaseScene {
 public:
  // Follows the usual create pattern: a failed base_init releases the object and gives null, and a
  // good one is autoreleased, so a caller that wants to keep it must retain it.
  static ListeningMenu* create() {
    auto* menu = new ListeningMenu();
    if (!menu->base_init({0, 9, 37, 255})) {
      menu->release();
      return nullptr;
    }
    menu->autorelease();
    return menu;
  }
  ListeningMenu() : BaseScene(60) {}
  int getID() const override { return GE_MAIN_MENU_SCENE; }
  void update_locale() override {}
  // The kinds are kept in a list rather than as the last value, so a gift delivered twice shows up
  // as two entries.
  void update_after_gift(int kind) override { gifts.push_back(kind); }
  void update_after_reward() override { ++rewards; }
  void update_achievements() override { ++achievement_loads; }

  std::vector<int> gifts;
  int rewards = 0;
  int achievement_loads = 0;
};

TEST_F(StartupTest, TheEngineAndTheServicesReachTheShownScreen) {
  GameSceneTable table = game_scene_table();
  table.rows[GE_MAIN_MENU_SCENE].creator = &screen<ListeningMenu>;
  ManagerFactories factories = ManagerFactories::defaults();
  factories.scenes = [table] { return GameSceneManager::create(table); };
  ASSERT_TRUE(launch(factories));
  advance(1.2f);
  auto* menu = dynamic_cast<ListeningMenu*>(get_running_screen());
  ASSERT_NE(menu, nullptr);

  g_game_engine->on_gift_received(3);
  EXPECT_EQ(menu->gifts, std::vector<int>{3});
  // The listener is registered with the kit during loading; calling it directly plays the part of
  // the plug-in. The check stops the test before a null pointer is used.
  ASSERT_NE(kit_.services_listener, nullptr);
  kit_.services_listener->onAchievementsLoaded(true, "");
  EXPECT_EQ(menu->achievement_loads, 1);
  ASSERT_NE(kit_.ads_listener, nullptr);
  // The screen's hook takes no arguments, so only the number of calls can be checked, not the
  // currency or the amount.
  kit_.ads_listener->onReward("rewarded_ads_AdMob", "coins", 1);
  EXPECT_EQ(menu->rewards, 1);
}

struct BrokenManager {
  const char* name;  // as the failure line names it
  std::function<void(ManagerFactories&)> breaks;
};

// The parameter is an index into kBroken, not the entry itself, because the test also needs it to
// work out which managers were made earlier.
class BrokenManagerTest : public StartupTest, public ::testing::WithParamInterface<int> {};

// In the order the managers are made: the first four at start, the rest
// while the splash shows.
const BrokenManager kBroken[] = {
    {"GameStringManager::create", [](ManagerFactories& f) { f.strings = nullptr; }},
    {"DB::create", [](ManagerFactories& f) { f.db = nullptr; }},
    {"GameLogManager::create", [](ManagerFactories& f) { f.log = nullptr; }},
    {"GameSceneManager::create", [](ManagerFactories& f) { f.scenes = nullptr; }},
    {"GameFontManager::create", [](ManagerFactories& f) { f.fonts = nullptr; }},
    {"GameSoundManager::create", [](ManagerFactories& f) { f.sounds = nullptr; }},
    {"GameAdsManager::create", [](ManagerFactories& f) { f.ads = nullptr; }},
    {"GameServicesManager::create", [](ManagerFactories& f) { f.services = nullptr; }},
    {"GameEngine::create", [](ManagerFactories& f) { f.engine = nullptr; }},
};
// Splits kBroken by phase: an index below 4 fails inside launch(), the others fail later, while
// the splash is loading. It must move if a manager changes phase.
constexpr int kMadeAtStart = 4;

TEST_P(BrokenManagerTest, StopsAtOnceLeavesTheLaterOnesNullAndExitsWithOne) {
  const int broken = GetParam();
  ManagerFactories factories = ManagerFactories::defaults();
  kBroken[broken].breaks(factories);
  LogCapture log;

  bool started = launch(factories);
  // Two seconds is well past the 1.1 s at which a sound start shows the menu, so a menu that came
  // despite the failure would be seen.
  advance(2.0f);

  std::vector<bool> expected(9, false);
  // For index 5, the sound manager, the first five entries are true and the sound manager and the
  // three after it stay false.
  for (int i = 0; i < broken; ++i) expected[i] = true;
  EXPECT_THAT(managers_made(), ElementsAreArray(expected));
  EXPECT_EQ(app_->exit_status(), 1);
  EXPECT_THAT(log.lines, ::testing::Contains(std::string("STARLOOM : AppDelegate ") + kBroken[broken].name + " failed"));
  // The launch result differs by phase: an early failure makes launch() return false, while a late
  // one comes after it has already returned true, so it shows only in the ended director and the
  // exit status.
  if (broken < kMadeAtStart) {
    EXPECT_FALSE(started);
    EXPECT_EQ(director().getRunningScene(), nullptr);  // nothing is shown
  } else {
    EXPECT_TRUE(started);
    EXPECT_TRUE(director().isEnded());         // the splash called doExit
    EXPECT_EQ(shown_id(), GE_SPLASH_SCENE);  // the menu never came
  }
}

// Range leaves out its end, so this gives the indexes 0 to 8, one for each entry of kBroken.
INSTANTIATE_TEST_SUITE_P(EveryManager, BrokenManagerTest, ::testing::Range(0, 9),
                         [](const auto& info) {
                           std::string name = kBroken[info.param].name;
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names, so the text is cut at the first colon: "DB::create" becomes
                           // "DB".
                           return name.substr(0, name.find(':'));
                         });

TEST_F(StartupTest, BackgroundBeforeLoadingTouchesOnlyTheManagersThatExist) {
  ASSERT_TRUE(launch());
  // Confirms the situation under test: no step has run since launch(), so the sound manager is
  // still missing when the background call comes.
  ASSERT_EQ(g_soundManager, nullptr);
  app_->didEnterBackground();
  EXPECT_FALSE(director().isAnimating());
  app_->willEnterForeground();
  EXPECT_TRUE(director().isAnimating());
}

TEST_F(StartupTest, BackgroundPausesTheMusicAndForegroundResumesIt) {
  ASSERT_TRUE(launch());
  advance(0.1f);
  // Drops the calls made while loading, so the list compared below holds only what the two
  // switches caused.
  audio_.clear();
  app_->didEnterBackground();
  EXPECT_FALSE(director().isAnimating());
  app_->willEnterForeground();
  EXPECT_TRUE(director().isAnimating());
  std::vector<std::string> calls;
  for (const auto& call : audio_.calls()) calls.push_back(call.what);
  EXPECT_THAT(calls, ElementsAre("pauseMusic", "resumeMusic"));
}

TEST_F(StartupTest, TheDelegateGivesBackEveryManagerItHeld) {
  ASSERT_TRUE(launch());
  advance(0.1f);
  // This reference keeps the store alive after the delegate is gone, so its count can still be
  // read. It is taken before `held`, which therefore includes it, and the expected drop of one is
  // the delegate's own reference.
  platform::RefPtr<DB> store = g_dbManager;
  unsigned held = store->referenceCount();
  director().reset();
  app_.reset();
  EXPECT_THAT(managers_made(), ElementsAreArray(std::vector<bool>(9, false)));
  EXPECT_EQ(store->referenceCount(), held - 1);
  EXPECT_EQ(g_main_application, nullptr);
}

TEST_F(StartupTest, DoExitEndsTheDirector) {
  ASSERT_TRUE(launch());
  app_->doExit();
  EXPECT_TRUE(director().isEnded());
  // A plain doExit keeps status 0; the status 1 in the broken-manager test comes from the failed
  // loading, not from the exit itself.
  EXPECT_EQ(app_->exit_status(), 0);
}

}  // namespace
