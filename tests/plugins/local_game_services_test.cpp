/*
 * Exercises the local game services provider: sign-in and its outcomes, scores, achievements, and
 * the list and notice it puts on the running scene. make_services() builds a configured provider
 * that reports to the shared listener, and sign_in() completes a sign-in and clears its callback,
 * so a test's expected calls begin with its own actions. Answers arrive in a later director frame,
 * hence the run_for() before they are compared. Scores outlive the provider in a store under the
 * writable folder.
 */
#include "plugins/local/local_game_services.h"

#include <rapidjson/document.h>

#include <map>
#include <vector>

#include "platform/resources/file_utils.h"
#include "plugin_fixture.h"
#include "plugins/local/list_overlay.h"
#include "plugins/local/unlock_banner.h"

namespace {

using plugins::LocalGameServices;
using Calls = std::vector<std::string>;

// The third achievement has the id ach_4, not ach_2, so code that took the position in the list
// for the id would fail.
const char* kConfig = R"({"android": {"GameServices": {
    "leaderboards": [{"name": "leaderboard_en", "id": "lb_en"}],
    "achievements": [{"name": "humanoid", "id": "ach_0"}, {"name": "pilot", "id": "ach_1"},
                     {"name": "ace", "id": "ach_4"}]}}})";

class LocalGameServicesTest : public PluginTest {
 protected:
  void SetUp() override {
    PluginTest::SetUp();
    services_ = make_services();
  }
  // Tests also call this to imitate a new run of the game, after destroying the old provider so
  // that two never hold the store at once.
  std::unique_ptr<LocalGameServices> make_services() {
    auto services = std::make_unique<LocalGameServices>();
    services->configure(plugins::parse_plugin_config(kConfig));
    services->setListener(&listener_);
    services->init();
    return services;
  }
  void sign_in(LocalGameServices& services) {
    services.signIn();
    // Has to outlast the default sign-in delay; otherwise the status callback would land among the
    // calls a test expects.
    run_for(1);
    listener_.calls.clear();
  }
  // service id -> state of the last loaded list
  std::map<std::string, int> loaded_states() {
    rapidjson::Document document;
    document.Parse(listener_.last_json.c_str());
    std::map<std::string, int> states;
    // Anything but an array gives an empty map, so a bad load shows as a failed comparison instead
    // of an assertion inside the JSON library.
    if (!document.IsArray()) return states;
    for (const auto& entry : document.GetArray()) states[entry["id"].GetString()] = entry["state"].GetInt();
    return states;
  }
  std::unique_ptr<LocalGameServices> services_;
};

TEST_F(LocalGameServicesTest, SignInAnswersAfterItsDelayInsideAFrame) {
  services_->setSignInSeconds(0.5f);
  services_->signIn();
  EXPECT_TRUE(listener_.calls.empty());
  // Three frames reach 0.3 s, short of the 0.5 s delay; the next three reach 0.6 s and let the
  // answer through.
  run_for(0.3f);
  EXPECT_TRUE(listener_.calls.empty());
  run_for(0.3f);
  EXPECT_EQ(listener_.calls, (Calls{"status 1000"}));
  EXPECT_TRUE(services_->isSignedIn());

  // The signed-in flag drops at once, while the status callback waits for the next frame.
  services_->signOut();
  EXPECT_FALSE(services_->isSignedIn());
  run_for(0.1f);
  EXPECT_EQ(listener_.calls, (Calls{"status 1000", "status 1001"}));
  EXPECT_TRUE(listener_.on_main_thread_only);
}

TEST_F(LocalGameServicesTest, CancelledOrFailedSignInLeavesThePlayerSignedOut) {
  const std::pair<LocalGameServices::SignInOutcome, const char*> cases[] = {
      {LocalGameServices::SignInOutcome::Cancelled, "status 1002"},
      {LocalGameServices::SignInOutcome::Fails, "status 1003"},
  };
  // Both cases use the same provider, so the second also shows that a failed attempt does not
  // block another.
  for (const auto& [outcome, status] : cases) {
    listener_.calls.clear();
    services_->setSignInOutcome(outcome);
    services_->signIn();
    run_for(1);
    EXPECT_EQ(listener_.calls, Calls{status});
    EXPECT_FALSE(services_->isSignedIn());
    // Without a sign-in a score is dropped with no callback, but a load still answers, with a
    // failure.
    services_->submitScore("leaderboard_en", 5);
    services_->loadAchievements(false);
    run_for(0.1f);
    EXPECT_EQ(listener_.calls, (Calls{status, "loaded failed"}));
  }
}

TEST_F(LocalGameServicesTest, LeaderboardKeepsTheBestScorePerBoardAcrossRuns) {
  sign_in(*services_);
  // The best score is in the middle: keeping the first would list 5, keeping the last 3. Each
  // submission is reported, even one that does not beat the best.
  for (long score : {5L, 9L, 3L}) services_->submitScore("leaderboard_en", score);
  services_->submitScore("leaderboard_ru", 2);
  run_for(0.1f);
  EXPECT_EQ(listener_.calls, (Calls{"score leaderboard_en 5", "score leaderboard_en 9", "score leaderboard_en 3",
                                    "score leaderboard_ru 2"}));

  // Destroyed first on its own, because the assignment below would build the new provider while
  // the old one still existed.
  services_.reset();
  services_ = make_services();  // the same file, read again
  sign_in(*services_);
  services_->showLeaderboard("leaderboard_en");
  ASSERT_NE(services_->overlay(), nullptr);
  EXPECT_EQ(services_->overlay()->title(), "leaderboard_en");
  EXPECT_EQ(services_->overlay()->lines(), Calls{"Player   9"});
}

TEST_F(LocalGameServicesTest, AchievementsUnlockByNameAndLoadAsServiceIds) {
  services_->unlockAchievement("humanoid");  // signed out: ignored
  sign_in(*services_);
  services_->unlockAchievement("ace");
  services_->unlockAchievement("ace");
  // This name is not in the configuration and gives no callback, so three unlocks lead to two
  // calls.
  services_->unlockAchievement("nobody");
  services_->loadAchievements(false);
  EXPECT_TRUE(listener_.calls.empty());  // nothing before the next frame
  run_for(0.1f);
  EXPECT_EQ(listener_.calls, (Calls{"unlocked ace new", "unlocked ace again", "loaded ok"}));
  // State 0 is unlocked and 1 is locked. The unlock of humanoid tried before the sign-in has left
  // no trace.
  EXPECT_EQ(loaded_states(), (std::map<std::string, int>{{"ach_0", 1}, {"ach_1", 1}, {"ach_4", 0}}));
  EXPECT_TRUE(listener_.on_main_thread_only);
}

// The game shows no notice of its own while signed in: the service does.
TEST_F(LocalGameServicesTest, ANewUnlockShowsTheServiceNoticeWithoutStoppingPlay) {
  services_->unlockAchievement("ace");  // signed out: nothing
  EXPECT_EQ(services_->banner(), nullptr);
  sign_in(*services_);
  services_->unlockAchievement("ace");
  ASSERT_NE(services_->banner(), nullptr);
  EXPECT_EQ(top_child(), services_->banner());
  EXPECT_EQ(services_->banner()->text(), "Achievement unlocked: ace");
  // Unlike the lists, the notice lets touches through to the scene.
  tap_centre();
  EXPECT_EQ(touches_below(), 1);

  run_for(2);
  services_->unlockAchievement("ace");  // known already: no second notice
  // A second unlock while the notice is up turns its text into a count and starts its time again.
  services_->unlockAchievement("pilot");
  EXPECT_EQ(services_->banner()->text(), "2 achievements unlocked");
  // Now 4 s after the first unlock but 2 s after the second. The notice goes by 3.1 s, so without
  // the restart it would have left already.
  run_for(2);
  ASSERT_NE(services_->banner(), nullptr);  // the last unlock keeps it up
  run_for(1.1f);
  EXPECT_EQ(services_->banner(), nullptr);
  EXPECT_EQ(scene_->getChildrenCount(), 0u);

  // The count starts afresh once a notice has gone, so this one gives the name and not a total of
  // three.
  services_->unlockAchievement("humanoid");
  EXPECT_EQ(services_->banner()->text(), "Achievement unlocked: humanoid");
}

TEST_F(LocalGameServicesTest, ListsCoverTheSceneUntilATapOrTheBackKey) {
  sign_in(*services_);
  services_->unlockAchievement("pilot");
  // A notice still on the scene would upset the child count of zero expected once the list closes.
  run_for(plugins::UnlockBanner::kSeconds + 0.1f);  // its notice leaves first
  services_->showAchievements();
  ASSERT_NE(services_->overlay(), nullptr);
  EXPECT_EQ(top_child(), services_->overlay());
  // The lines follow the order of the configuration, not the order of unlocking.
  EXPECT_EQ(services_->overlay()->lines(), (Calls{"humanoid   locked", "pilot   unlocked", "ace   locked"}));

  tap_centre();
  EXPECT_EQ(services_->overlay(), nullptr);
  EXPECT_EQ(scene_->getChildrenCount(), 0u);
  EXPECT_EQ(touches_below(), 0);  // the tap that closed it stopped there

  services_->showLeaderboard("leaderboard_en");
  ASSERT_NE(services_->overlay(), nullptr);
  EXPECT_EQ(services_->overlay()->lines(), Calls{"No scores yet"});
  press_back();
  EXPECT_EQ(services_->overlay(), nullptr);
  EXPECT_EQ(scene_->getChildrenCount(), 0u);
  EXPECT_EQ(keys_below(), 0);  // the key that closed it did not also act on the scene

  tap_centre();
  press_back();
  EXPECT_EQ(touches_below(), 1);
  EXPECT_EQ(keys_below(), 2);
}

TEST_F(LocalGameServicesTest, AStoreThatCannotBeOpenedFailsTheSignIn) {
  services_.reset();
  platform::FileUtils::instance().setWritablePath(dir_.folder("other"));
  // The folder takes the name of the store's file, so the file cannot be opened. The error
  // surfaces only at sign-in, with the same status as the Fails outcome.
  dir_.folder("other/local_game_services.db");  // a folder where the file belongs
  services_ = make_services();
  services_->signIn();
  run_for(1);
  EXPECT_EQ(listener_.calls, Calls{"status 1003"});
  EXPECT_FALSE(services_->isSignedIn());
}

}  // namespace
