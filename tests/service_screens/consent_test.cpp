// The personal-ads consent: the menu's check on the host's answers, the
// dialog's answers and what the plug-ins receive at the next start.
#include <string>
#include <vector>

#include "base/registry.h"
#include "managers/game_log_manager.h"
#include "screens_fixture.h"
#include "service_screens/dialog_gdpr.h"
#include "services/game_ads_manager.h"
#include "services/game_services_manager.h"
#include "text/game_string_manager.h"

namespace screens_test {
namespace {

class ConsentTest : public ScreensTest {
 protected:
  bool allowed() { return store().getPersonalADAllowedState(); }
  bool asking() { return store().getNeedAskForGDPRState(); }
  // Null while the question isn't shown, so it also serves to check that the dialog is gone or
  // still there.
  platform::Node* dialog() { return find(scene_, "overlay/Dialog_GDPR"); }

  // What the three plug-ins are told when they are next set up.
  std::vector<std::string> consent_at_next_start() {
    // Creating the three managers repeats what a program start does. Earlier calls are dropped
    // first, and the order of creation is the order of the list that the caller compares.
    kit_.clear();
    platform::RefPtr<GameLogManager> log = GameLogManager::create();
    platform::RefPtr<GameAdsManager> ads = GameAdsManager::create();
    platform::RefPtr<GameServicesManager> services = GameServicesManager::create();
    // Drops the references held by the pool; the three RefPtr variables keep the managers alive
    // until the method returns.
    platform::AutoreleasePool::current().clear();
    std::vector<std::string> told;
    for (const std::string& call : kit_.calls)
      if (call.find(".consent ") != std::string::npos) told.push_back(call);
    return told;
  }
};

TEST_F(ConsentTest, TheHostsAnswerSettlesTheQuestionOrShowsTheDialog) {
  struct Case {
    // Answers 1 and 4 settle the question as allowed, and 2, 0 and 7 as not allowed. Of the values
    // tried here, 3 alone leads to the dialog.
    int host_answer;
    bool shown;
    bool allowed;
  };
  for (Case c : {Case{1, false, true}, Case{4, false, true}, Case{2, false, false}, Case{0, false, false},
                 Case{7, false, false}, Case{3, true, false}}) {
    SCOPED_TRACE(c.host_answer);
    // The opposite of the expected result is stored first. For answer 1 the store begins with
    // false, so a check that stored nothing would fail.
    store().updatePersonalADAllowedState(!c.allowed);
    // Written straight to the settings table, because the store's own updateNeedAskForGDPRState()
    // takes no value and marks the question as settled.
    store().updateStringField(store().settings_connection(), DB_Base::kSettingsTable, "need_gdpr_qtn", "1");
    scene_->close_all_dialogs();
    host_.int_answer = c.host_answer;
    platform::Node* shown = check_for_gdpr_dialog(scene_);
    EXPECT_EQ(shown != nullptr, c.shown);
    EXPECT_EQ(scene_->has_openned_dialogs(), c.shown);
    EXPECT_EQ(asking(), c.shown);  // settled at once unless asked
    // With the dialog open the player hasn't answered yet, so there is no result to compare.
    if (!c.shown) {
      EXPECT_EQ(allowed(), c.allowed);
    }
  }

  // Settled: the host is not asked again.
  scene_->close_all_dialogs();
  store().updateNeedAskForGDPRState();
  // Forgets the questions put to the host in the loop above, so that an empty list means no new
  // one.
  host_.clear();
  EXPECT_EQ(check_for_gdpr_dialog(scene_), nullptr);
  EXPECT_TRUE(host_.calls().empty());
}

TEST_F(ConsentTest, EachAnswerIsStoredAndReachesAllThreePlugInsAtTheNextStart) {
  struct Case {
    const char* answer;
    bool allowed;
  };
  for (Case c : {Case{"yes", true}, Case{"no", false}}) {
    SCOPED_TRACE(c.answer);
    store().updatePersonalADAllowedState(!c.allowed);
    store().updateStringField(store().settings_connection(), DB_Base::kSettingsTable, "need_gdpr_qtn", "1");
    host_.int_answer = 3;
    ASSERT_NE(check_for_gdpr_dialog(scene_), nullptr);
    tap(std::string("overlay/Dialog_GDPR/") + c.answer);
    EXPECT_FALSE(scene_->has_openned_dialogs());
    EXPECT_EQ(allowed(), c.allowed);
    EXPECT_FALSE(asking());
    EXPECT_EQ(below_taps_, 0);
    std::string flag = c.allowed ? "true" : "false";
    // The stored answer has to reach all three at the next start, analytics first, as the managers
    // are created in that order.
    EXPECT_EQ(consent_at_next_start(),
              (std::vector<std::string>{"analytics.consent " + flag, "ads.consent " + flag, "services.consent " + flag}));
    host_.clear();
    EXPECT_EQ(check_for_gdpr_dialog(scene_), nullptr);
    EXPECT_TRUE(host_.calls().empty());
  }
}

TEST_F(ConsentTest, TheLinkOpensThePolicyAndTouchesOutsideDoNothing) {
  host_.int_answer = 3;
  ASSERT_NE(check_for_gdpr_dialog(scene_), nullptr);
  tap("overlay/Dialog_GDPR/privacy_link");
  // Compares the whole list, so the link must have been opened exactly once.
  EXPECT_EQ(links_.urls, std::vector<std::string>{env_.strings->getPolicyLink()});
  EXPECT_NE(dialog(), nullptr);
  // Reading the policy is not an answer: the question stays open and so does the dialog.
  EXPECT_TRUE(asking());

  // The plates around the answers are no answer, nor is the screen outside.
  platform::Node* yes = find(scene_, "overlay/Dialog_GDPR/yes");
  platform::Rect box = yes->getBoundingBox();
  // Points in the dialog's own space. With the top of "yes" at 100 and a height of 50, the first
  // one lies at 130; the last is 3 units left of the button.
  for (platform::Vec2 at : {platform::Vec2(box.getMidX(), box.getMaxY() + box.size.height * 0.6f),
                            platform::Vec2(2, 2), platform::Vec2(box.getMinX() - 3, box.getMidY())}) {
    events().injectTap(dialog()->convertToWorldSpace(at));
  }
  events().injectTap({2, 2});
  // Gives a button that acts a few frames after its touch the time to do so, or the checks below
  // would pass too early.
  run_for(0.1f);
  EXPECT_NE(dialog(), nullptr);
  EXPECT_TRUE(asking());
  EXPECT_EQ(below_taps_, 0);
}

TEST_F(ConsentTest, TheBackKeyLeavesTheQuestionOpenForTheNextMenu) {
  host_.int_answer = 3;
  ASSERT_NE(check_for_gdpr_dialog(scene_), nullptr);
  events().injectKeyReleased(platform::kKeyBack);
  EXPECT_FALSE(scene_->has_openned_dialogs());
  // Closing with the back key stores neither an answer nor the fact that the question was put, so
  // the next check asks the host and shows the dialog again.
  EXPECT_TRUE(asking());
  EXPECT_FALSE(allowed());
  EXPECT_NE(check_for_gdpr_dialog(scene_), nullptr);
  EXPECT_NE(dialog(), nullptr);
}

}  // namespace
}  // namespace screens_test
