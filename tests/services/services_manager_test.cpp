// The services manager against a recording plug-in: the local list, the
// listener rule of unlocks, the merge with the service's list, sign-in
// with the screens asked for while signed out, and the start.
#include <gtest/gtest.h>

#include <vector>

#include "base/registry.h"
#include "services/achievements.h"
#include "services_fixture.h"
#include "support/log_capture.h"

namespace {

using Calls = std::vector<std::string>;

class ServicesManagerTest : public ServicesTest {
 protected:
  // A manager that is signed in, with the calls so far forgotten.
  void sign_in_manager() {
    make_manager();
    // The test plays the plug-in's part here: the manager counts as signed in once its listener
    // method hears of the connection, with no sign-in call needed.
    manager_->onConnectionStatusChanged(plugins::kStatusConnected);
    kit_.clear();
  }
};

TEST_F(ServicesManagerTest, StartsFromTheStoredListAndTheConsent) {
  store_->updateAchievementsState("0:13:abc:19:");
  store_->updatePersonalADAllowedState(true);
  make_manager();
  EXPECT_EQ(unlocked(), (std::set<size_t>{0, 13, 19}));
  EXPECT_EQ(manager_->get_all_achievements_count(), 24u);
  EXPECT_EQ(manager_->get_unlocked_achievements_count(), 3u);
  // Consent before the plug-in starts; no sign-in wish stored, so no sign-in.
  EXPECT_EQ(kit_.calls, (Calls{"services.consent true", "services.listener", "services.init"}));
  EXPECT_EQ(kit_.services_listener, manager_.get());

  // 30 is above the highest value, 23, so the new manager starts with nothing unlocked.
  store_->updateAchievementsState("30:");
  make_manager();
  EXPECT_TRUE(unlocked().empty());
}

// A stored wish of true is needed in any case. After that either a reachable network or an earlier
// login is enough, which is why the offline row with a known login still signs in.
TEST_F(ServicesManagerTest, SignsInAtStartOnlyWhenWishedAndReachable) {
  const struct {
    const char* what;
    bool wish_stored;
    bool wish;
    bool internet;
    bool known_login;
    bool signs_in;
  } cases[] = {
      {"no wish stored", false, false, true, true, false},
      {"wish false", true, false, true, true, false},
      {"wish, online", true, true, true, false, true},
      {"wish, offline, logged in before", true, true, false, true, true},
      {"wish, offline, not logged in", true, true, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each row needs an empty store: a wish saved by the row before would otherwise remain, and
    // "no wish stored" could not be told from "wish false".
    fresh_store();
    if (c.wish_stored) store_->updateNeedSignInState(c.wish);
    store_->updateGameServicesLoginState(c.known_login);
    // The flag must be settled before make_manager, because the decision to sign in is taken while
    // the manager is being created.
    set_internet(c.internet);
    kit_.clear();
    make_manager();
    EXPECT_EQ(kit_.callsStartingWith("services.sign_in").size(), c.signs_in ? 1u : 0u);
  }
}

// With a known login the game keeps its own notice back even though the player is signed out. The
// unlock itself is saved in both cases, and sending it is left to the merge after a later sign-in.
TEST_F(ServicesManagerTest, UnlockWhileSignedOutShowsTheNoticeOnlyWithoutAKnownLogin) {
  for (bool known_login : {false, true}) {
    SCOPED_TRACE(known_login ? "known login" : "no known login");
    store_->updateAchievementsState("");
    store_->updateGameServicesLoginState(known_login);
    make_manager();
    std::vector<size_t> notices;
    manager_->set_onunlock_achievement_listener([&](size_t value) { notices.push_back(value); });
    kit_.clear();

    manager_->unlock_achievement(ach_ace);
    manager_->unlock_achievement(ach_ace);  // already unlocked: nothing more
    // Valid values run from 0 to 23, so 24 is the first one past the end.
    manager_->unlock_achievement(24);       // out of range: ignored

    EXPECT_EQ(notices, known_login ? std::vector<size_t>{} : std::vector<size_t>{ach_ace});
    EXPECT_TRUE(kit_.calls.empty());  // nothing reaches the service
    EXPECT_EQ(store_->getAchievementsState(), "4:");
  }
}

TEST_F(ServicesManagerTest, UnlockWhileSignedInGoesToTheServiceWithoutANotice) {
  sign_in_manager();
  bool noticed = false;
  manager_->set_onunlock_achievement_listener([&](size_t) { noticed = true; });
  manager_->unlock_achievement(ach_humanoid);
  manager_->unlock_achievement(ach_volunteer);
  EXPECT_EQ(kit_.calls, (Calls{"services.unlock humanoid", "services.unlock volunteer"}));
  EXPECT_FALSE(noticed);
  EXPECT_EQ(store_->getAchievementsState(), "0:23:");
}

// The merge works in both directions but isn't symmetric: unlocks taken from the service stay in
// memory until the next save, and local ones are sent straight away. Neither direction raises the
// game's notice.
TEST_F(ServicesManagerTest, MergeTakesServiceUnlocksAndSendsLocalOnes) {
  store_->updateAchievementsState("0:3:");
  sign_in_manager();
  int loads = 0;
  bool noticed = false;
  manager_->set_onload_achievement_listener([&] { ++loads; });
  manager_->set_onunlock_achievement_listener([&](size_t) { noticed = true; });

  // State 0 is the one that counts as unlocked. Entry 00 is unlocked here but not there, so it is
  // sent; 03 is unlocked on both sides, so nothing happens; 05 is taken over; 07 with state 2
  // stays locked. An unknown id, a missing id, a bare number and an id that isn't a string are
  // passed over without spoiling the rest.
  manager_->onAchievementsLoaded(true, R"([
      {"id": "starloom_ach_00", "state": 1},
      {"id": "starloom_ach_03", "state": 0},
      {"id": "starloom_ach_05", "state": 0},
      {"id": "starloom_ach_07", "state": 2},
      {"id": "unknown", "state": 0},
      {"state": 0}, 17, {"id": 5, "state": 0}])");

  EXPECT_EQ(unlocked(), (std::set<size_t>{0, 3, 5}));
  EXPECT_EQ(kit_.calls, (Calls{"services.unlock humanoid"}));
  EXPECT_FALSE(noticed);
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(store_->getAchievementsState(), "0:3:");  // saved with the next unlock
  manager_->unlock_achievement(ach_ace);
  EXPECT_EQ(store_->getAchievementsState(), "0:3:4:5:");

  // The last of these is valid JSON with a valid entry, but an object where an array is expected,
  // so it is ignored like the others. The load listener still hears of each one, which brings its
  // count from 1 to 4.
  for (const char* junk : {"", "not json", "{\"id\": \"starloom_ach_06\", \"state\": 0}"}) {
    manager_->onAchievementsLoaded(true, junk);
  }
  EXPECT_EQ(unlocked(), (std::set<size_t>{0, 3, 4, 5}));
  EXPECT_EQ(loads, 4);
}

// Entries of the configuration tie a name to a service id. Of the five here just "pilot" has both
// a known name and an id. "ace" has no id and does not fall back to the shipped one, so
// starloom_ach_04 unlocks nothing.
TEST_F(ServicesManagerTest, ServiceIdsComeFromTheConfigurationSkippingWhatIsNotKnown) {
  write_config(R"({"android": {"GameServices": {"achievements": [
      {"name": "pilot", "id": "P"}, {"name": "nobody", "id": "N"}, {"id": "X"}, {"name": "ace"}, 3]}}})");
  make_manager();
  manager_->onAchievementsLoaded(true, R"([{"id": "P", "state": 0}, {"id": "N", "state": 0},
                                          {"id": "X", "state": 0}, {"id": "starloom_ach_04", "state": 0}])");
  EXPECT_EQ(unlocked(), (std::set<size_t>{ach_pilot}));

  // A configuration that can't be read doesn't stop the manager from being created; it merely
  // leaves it without ids to match. The earlier unlock of ach_pilot was merged but not saved, so
  // the new manager starts empty.
  write_config("not json at all");
  make_manager();
  manager_->onAchievementsLoaded(true, R"([{"id": "P", "state": 0}])");
  EXPECT_TRUE(unlocked().empty());
}

TEST_F(ServicesManagerTest, ScreensAskedForWhileSignedOutShowOnceConnected) {
  make_manager();
  kit_.clear();
  manager_->show_leader_board();
  EXPECT_EQ(kit_.calls, Calls{"services.sign_in"});

  kit_.clear();
  // A failed sign-in stores a wish of false, which also keeps the next start from signing in by
  // itself. No screen is shown.
  manager_->onConnectionStatusChanged(plugins::kStatusFailed);
  EXPECT_FALSE(manager_->is_signed_in());
  EXPECT_TRUE(kit_.calls.empty());
  EXPECT_TRUE(store_->hasNeedSignInState());
  // Here and below, the argument is the opposite of the expected answer, so a getter that just
  // handed it back would fail the check.
  EXPECT_FALSE(store_->getNeedSignInState(true));
  EXPECT_FALSE(store_->getGameServicesLoginState());

  // That sign-in was cancelled; the player asks for the achievements
  // instead and gets them, not the leaderboard asked for before.
  manager_->show_achievements();
  kit_.clear();
  manager_->onConnectionStatusChanged(plugins::kStatusConnected);
  EXPECT_TRUE(manager_->is_signed_in());
  EXPECT_EQ(kit_.calls, (Calls{"services.load false", "services.show_achievements"}));
  EXPECT_TRUE(store_->getNeedSignInState(false));
  EXPECT_TRUE(store_->getGameServicesLoginState());
  kit_.clear();
  // The request was used up by the first connection, so a repeated one loads the list and shows no
  // screen.
  manager_->onConnectionStatusChanged(plugins::kStatusConnected);
  EXPECT_EQ(kit_.calls, (Calls{"services.load false"}));

  // Signed out later: the wish stays as the player left it.
  manager_->onConnectionStatusChanged(plugins::kStatusDisconnected);
  // Unlike a failed sign-in, a disconnection clears the known login but leaves the wish alone.
  EXPECT_TRUE(store_->getNeedSignInState(false));
  EXPECT_FALSE(store_->getGameServicesLoginState());

  // Two requests in a row: the later one replaces the earlier, so the leaderboard alone is shown.
  manager_->show_achievements();
  manager_->show_leader_board();
  kit_.clear();
  manager_->onConnectionStatusChanged(plugins::kStatusConnected);
  EXPECT_EQ(kit_.calls, (Calls{"services.load false", "services.show_leaderboard leaderboard_en"}));
}

// While signed out these calls are dropped, not queued: after the connection the kit sees no score
// from the first submit_score.
TEST_F(ServicesManagerTest, ServiceCallsNeedASignIn) {
  make_manager();
  kit_.clear();
  manager_->submit_score(7);
  manager_->load_achievements();
  manager_->sign_out();
  EXPECT_TRUE(kit_.calls.empty());

  manager_->onConnectionStatusChanged(plugins::kStatusConnected);
  kit_.clear();
  // Leaves no trace in the call list below, so a second sign-in is never started.
  manager_->sign_in();  // already signed in
  manager_->submit_score(7);
  // The leaderboard is chosen from the current locale at each call, so the switch takes effect
  // without a new manager.
  ge_cur_locale = GE_LOCALE_RU;
  manager_->submit_score(8);
  manager_->show_leader_board();
  manager_->load_achievements();
  manager_->sign_out();
  EXPECT_EQ(kit_.calls,
            (Calls{"services.submit leaderboard_en 7", "services.submit leaderboard_ru 8",
                   "services.show_leaderboard leaderboard_ru", "services.load false", "services.sign_out"}));
}

TEST_F(ServicesManagerTest, ItsEndTakesItOffThePlugInUnlessANewerOneListens) {
  platform::RefPtr<GameServicesManager> older = make_manager();
  make_manager();
  // make_manager has already cleared the autorelease pool, so this ends the older manager. It must
  // not unregister the newer one, which took over as listener when it was created.
  older.reset();
  EXPECT_EQ(kit_.services_listener, manager_.get());
  manager_.reset();
  EXPECT_EQ(kit_.services_listener, nullptr);
}

TEST_F(ServicesManagerTest, CreateFailsWithoutAStore) {
  // Takes away the registration alone; the fixture still owns the store and releases it in
  // TearDown.
  g_dbManager = nullptr;
  EXPECT_EQ(GameServicesManager::create(), nullptr);
}

TEST_F(ServicesManagerTest, ADeeplyNestedListIsRefusedWithOneLogLine) {
  sign_in_manager();
  int loads = 0;
  manager_->set_onload_achievement_listener([&] { ++loads; });
  // Created after the sign-in, so that the count of one covers just the lines logged by the load.
  LogCapture log;
  // The list opens with a valid unlock, followed by 100000 nested arrays. Since ach 3 stays locked
  // below, the list is refused as a whole and not merged up to the point where the nesting gets
  // too deep.
  manager_->onAchievementsLoaded(true, R"([{"id": "starloom_ach_03", "state": 0}, )" + std::string(100000, '[') +
                                           std::string(100000, ']') + "]");
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("services: the achievements list is refused (nested deeper than 64 levels)"),
            std::string::npos);
  EXPECT_TRUE(unlocked().empty());
  // The load listener is told even of a refused list, so a caller waiting for the load isn't left
  // hanging.
  EXPECT_EQ(loads, 1);
}

}  // namespace
