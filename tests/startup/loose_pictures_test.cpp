// The loose pictures (splash, backgrounds) leave the texture cache once the
// screen that showed them is gone, while the sheets stay for the whole run.
#include "app/game_scene_manager.h"
#include "base/registry.h"
#include "game/game_engine.h"
#include "platform/base/create.h"
#include "platform/resources/texture_cache.h"
#include "startup/startup_fixture.h"

namespace {

// An engine whose background the test chooses.
class BackgroundEngine : public GameEngine {
 public:
  back_grounds get_cur_background() override { return background; }
  back_grounds background = GE_BG_1;
};

bool cached(const std::string& file) { return platform::TextureCache::instance().holds(file); }

TEST_F(StartupTest, TheSplashAndAnOldBackgroundLeaveTheTextureCacheAfterTheSwitch) {
  BackgroundEngine* engine = nullptr;
  ManagerFactories factories = ManagerFactories::defaults();
  factories.engine = [&engine] { return engine = platform::createAndInit<BackgroundEngine>(); };
  ASSERT_TRUE(launch(factories));
  EXPECT_TRUE(cached("splash.webp"));
  advance(1.2f);
  ASSERT_EQ(shown_id(), GE_MAIN_MENU_SCENE);
  ASSERT_NE(engine, nullptr);
  std::string first = GameEngine::get_background_name2(GameEngine::GE_BG_1);
  EXPECT_FALSE(cached("splash.webp"));
  EXPECT_TRUE(cached(first));
  EXPECT_TRUE(cached("main_0.ptex"));

  engine->background = GameEngine::GE_BG_4;
  get_scene_manager()->SwitchSceneForward(GE_SETTINGS_SCENE);
  EXPECT_TRUE(cached(first));  // the menu still lives until the frame ends
  advance(0.1f);
  EXPECT_FALSE(cached(first));
  EXPECT_TRUE(cached(GameEngine::get_background_name2(GameEngine::GE_BG_4)));
  EXPECT_TRUE(cached("main_0.ptex"));
}

}  // namespace
