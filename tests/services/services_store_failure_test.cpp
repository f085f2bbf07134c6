// The services' listeners on a store whose disk stopped taking writes: the
// sign-in and the unlocks go on, each failing write is logged once, and
// what they wrote is stored once the disk is back.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "services/achievements.h"
#include "services_fixture.h"
#include "support/disk_faults.h"
#include "support/log_capture.h"

namespace {

using ServicesStoreFailureTest = ServicesTest;

TEST_F(ServicesStoreFailureTest, ConnectionAndUnlockGoOnWithAReadOnlyDisk) {
  make_manager();
  manager_->show_leader_board();
  SqlDatabase& settings = *store_->settings_connection();
  disk_faults::read_only(settings);
  kit_.clear();
  LogCapture log;

  EXPECT_NO_THROW(manager_->onConnectionStatusChanged(plugins::kStatusConnected));
  EXPECT_TRUE(manager_->is_signed_in());
  EXPECT_EQ(kit_.calls, (std::vector<std::string>{"services.load false", "services.show_leaderboard leaderboard_en"}));
  EXPECT_NO_THROW(manager_->unlock_achievement(ach_humanoid));
  EXPECT_TRUE(manager_->is_achievement_unlocked(ach_humanoid));

  auto failures = [&](const std::string& call) {
    return std::count_if(log.lines.begin(), log.lines.end(), [&](const std::string& line) {
      return line.find("store call " + call + " failed") != std::string::npos;
    });
  };
  EXPECT_EQ(failures("updateNeedSignInState"), 1);
  EXPECT_EQ(failures("updateGameServicesLoginState"), 1);
  EXPECT_EQ(failures("updateAchievementsState"), 1);

  disk_faults::writable(settings);
  store_->updateLaunchCount(1);
  EXPECT_EQ(store_->kept_changes(), 0u);
  EXPECT_TRUE(store_->getGameServicesLoginState());
  EXPECT_TRUE(make_manager()->is_achievement_unlocked(ach_humanoid));
}

}  // namespace
