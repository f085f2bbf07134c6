// Screens asked for while signed out. By design only the request made last
// is kept: the sign-in it starts shows that one screen, once, and neither
// a later sign-in nor the request it replaced brings anything back up.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "services_fixture.h"

namespace {

using Calls = std::vector<std::string>;
using PendingScreenTest = ServicesTest;

TEST_F(PendingScreenTest, LatestRequestIsShownOnceAtTheNextSignIn) {
  struct Case {
    const char* order;
    std::function<void(ServicesManager&)> first, second;
    const char* shown;
  };
  const Case cases[] = {
      {"achievements, then leaderboard", &ServicesManager::show_achievements, &ServicesManager::show_leader_board,
       "services.show_leaderboard leaderboard_en"},
      {"leaderboard, then achievements", &ServicesManager::show_leader_board, &ServicesManager::show_achievements,
       "services.show_achievements"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.order);
    make_manager();
    c.first(*manager_);
    c.second(*manager_);
    kit_.clear();
    manager_->onConnectionStatusChanged(plugins::kStatusConnected);
    EXPECT_EQ(kit_.calls, (Calls{"services.load false", c.shown}));

    manager_->onConnectionStatusChanged(plugins::kStatusDisconnected);
    kit_.clear();
    manager_->onConnectionStatusChanged(plugins::kStatusConnected);
    EXPECT_EQ(kit_.calls, Calls{"services.load false"});
  }
}

}  // namespace
