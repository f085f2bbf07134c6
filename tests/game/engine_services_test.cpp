// Without a test double the engine reaches the registry's services and ads
// managers.
#include "base/registry.h"
#include "engine_fixture.h"
#include "platform/base/autorelease_pool.h"
#include "services/achievements.h"
#include "services/game_ads_manager.h"
#include "services/game_services_manager.h"
#include "text/game_string_manager.h"

namespace {

// Runs the engine with real managers in place of the services double. They are made after the
// store and before the engine, and dropped in the reverse order once the engine has gone.
class RegistryServicesTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Must follow the base SetUp, which puts the services double in place. With none set, the
    // engine goes to the registry.
    EngineServices::setCurrent(nullptr);
  }
  void make_services() override {
    strings_ = GameStringManager::create();
    g_stringManager = strings_.get();
    ads_ = GameAdsManager::create();
    g_adManager = ads_.get();
    services_manager_ = GameServicesManager::create();
    g_servicesManager = services_manager_.get();
    // Empties the pool here too, so that the resets in drop_services() release these managers.
    platform::AutoreleasePool::current().clear();
  }
  void drop_services() override {
    g_servicesManager = nullptr;
    services_manager_.reset();
    g_adManager = nullptr;
    ads_.reset();
    g_stringManager = nullptr;
    strings_.reset();
  }

  platform::RefPtr<GameStringManager> strings_;
  platform::RefPtr<GameAdsManager> ads_;
  platform::RefPtr<GameServicesManager> services_manager_;
};

TEST_F(RegistryServicesTest, RewardsAndAchievementsGoThroughTheManagers) {
  GameEngine& game = engine();
  ASSERT_NE(kit_.ads_listener, nullptr);
  // Enters where a plug-in would report a finished video. The reported amount is 2, but the player
  // still gets the fixed 15 crystals.
  kit_.ads_listener->onReward("rewarded_ads_AdMob", "coins", 2);
  EXPECT_EQ(game.get_crystalls_number(), 15);

  game.startGame();
  game.set_cur_word_guessed(false);
  EXPECT_TRUE(services_manager_->is_achievement_unlocked(ach_humanoid));
  game.set_new_current_word();
  play(GameEngine::kGameSeconds);
  ASSERT_TRUE(game.isGameFinished());
  // 6000 s of play in this run come first among the end-of-game rules.
  EXPECT_TRUE(services_manager_->is_achievement_unlocked(ach_admiral));
}

}  // namespace
