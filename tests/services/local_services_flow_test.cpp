// The services manager over the local game services, as the desktop game
// runs it: sign-in at start, the merge, scores and the list screens.
#include <gtest/gtest.h>

#include <vector>

#include "platform/runtime/director.h"
#include "platform/scene/scene.h"
#include "plugins/local/list_overlay.h"
#include "plugins/local/local_plugin_kit.h"
#include "plugins/local/unlock_banner.h"
#include "services/achievements.h"
#include "services_fixture.h"

namespace {

using Lines = std::vector<std::string>;

class LocalServicesFlowTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    local_.configure(strings_->get_plugin_config());
    plugins::PluginKit::setCurrent(&local_);
    platform::Director::getInstance()->runWithScene(platform::Scene::create());
  }
  void run_for(float seconds) {
    for (int frames = int(seconds * 10 + 0.5f); frames > 0; --frames) platform::Director::getInstance()->step(0.1f);
  }
  plugins::LocalGameServices& services() { return local_.gameServices(); }
  plugins::LocalPluginKit local_;
};

TEST_F(LocalServicesFlowTest, SignedInAtStartTheListsMergeBothWays) {
  store_->updateNeedSignInState(true);
  store_->updateGameServicesLoginState(true);
  store_->updateAchievementsState("0:5:");
  make_manager();
  EXPECT_FALSE(manager_->is_signed_in());
  run_for(1);
  ASSERT_TRUE(manager_->is_signed_in());
  run_for(0.2f);  // the list loaded and merged; the local unlocks sent

  // Signed in, the notice of an unlock is the service's, never the game's.
  int game_notices = 0;
  manager_->set_onunlock_achievement_listener([&](size_t) { ++game_notices; });
  manager_->unlock_achievement(ach_volunteer);
  EXPECT_EQ(game_notices, 0);
  ASSERT_NE(services().banner(), nullptr);
  EXPECT_EQ(services().banner()->text(), "3 achievements unlocked");  // with the two sent at sign-in
  manager_->submit_score(12);
  manager_->show_achievements();
  ASSERT_NE(services().overlay(), nullptr);
  const Lines& lines = services().overlay()->lines();
  ASSERT_EQ(lines.size(), 24u);
  EXPECT_EQ(lines[ach_humanoid], "humanoid   unlocked");
  EXPECT_EQ(lines[ach_egghead], "egghead   unlocked");
  EXPECT_EQ(lines[ach_volunteer], "volunteer   unlocked");
  EXPECT_EQ(lines[ach_pilot], "pilot   locked");

  manager_->show_leader_board();
  ASSERT_NE(services().overlay(), nullptr);
  EXPECT_EQ(services().overlay()->title(), "leaderboard_en");
  EXPECT_EQ(services().overlay()->lines(), Lines{"Player   12"});

  // A fresh install signed in to the same account gets the unlocks back.
  fresh_store();
  make_manager();
  manager_->show_achievements();  // signs in first, then shows
  run_for(1.2f);
  EXPECT_EQ(unlocked(), (std::set<size_t>{ach_humanoid, ach_egghead, ach_volunteer}));
  ASSERT_NE(services().overlay(), nullptr);
  EXPECT_EQ(services().overlay()->title(), "Achievements");
}

}  // namespace
