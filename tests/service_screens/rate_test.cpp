// The rate offer: when the menu's check shows it, what each answer of the
// two dialogs stores, and where their buttons take touches.
#include <string>
#include <vector>

#include "app/main_application.h"
#include "screens_fixture.h"
#include "service_screens/rate_offer.h"
#include "text/game_string_manager.h"

namespace screens_test {
namespace {

class RateTest : public ScreensTest {
 protected:
  // The fixture's own set-up goes first, because set_online() needs the recording HTTP client that
  // it installs.
  void SetUp() override {
    ScreensTest::SetUp();
    set_online(true);
  }
  // One run of the program reaching the menu's check.
  platform::Node* check() {
    // The check lowers this flag, so each simulated run has to raise it again.
    g_check_for_rate_dialog = true;
    platform::Node* shown = check_for_rate_dialog(scene_);
    // Repeats the connection answer after the check, so that several runs in a row stay in the
    // state kept in online_.
    set_online(online_);
    return shown;
  }
  // A player with `launches` counted, first seen at `since`.
  void seasoned(int launches, uint64_t since) {
    store().updateLaunchCount(launches);
    store().updateDateFirstLaunch(std::to_string(since).c_str());
  }
  // The start of the wait after "Later", kept under its own key, apart from the date of the first
  // launch.
  std::string wait_start() {
    return store().getStringField(store().settings_connection(), DB_Base::kSettingsTable, kRateWaitStartKey);
  }
  // Shows the first dialog and answers it "Yes".
  void to_second_dialog() {
    // A failed assertion in a helper leaves the helper, not the test that called it.
    ASSERT_NE(show_dialog_rate(scene_), nullptr);
    tap("overlay/RateDialogStart/yes");
    ASSERT_NE(find(scene_, "overlay/RateDialog"), nullptr);
  }
  bool online_ = true;
};

TEST_F(RateTest, OfferedAfterSevenLaunchesAndThreeDaysWhenOnline) {
  struct Case {
    const char* what;
    int launches;
    uint64_t waited;
    bool online;
    bool shown;
  };
  // Both limits are inclusive: 7 stored launches and exactly three days are enough, while 6
  // launches or one millisecond less are not. The offline case is long due, so the connection
  // alone holds it back.
  for (Case c : {Case{"due", 7, 3 * kDay, true, true}, Case{"six launches", 6, 3 * kDay, true, false},
                 Case{"1 ms short", 7, 3 * kDay - 1, true, false}, Case{"offline", 7, 30 * kDay, false, false}}) {
    SCOPED_TRACE(c.what);
    scene_->close_all_dialogs();
    seasoned(c.launches, clock_.now_ms() - c.waited);
    online_ = c.online;
    set_online(c.online);
    EXPECT_EQ(check() != nullptr, c.shown);
    EXPECT_EQ(find(scene_, "overlay/RateDialogStart") != nullptr, c.shown);
    // The check counts the launch whether or not the dialog is shown, so 6 becomes 7 here and is
    // enough the next time.
    EXPECT_EQ(store().getLaunchCount(), c.launches + 1);
    EXPECT_FALSE(g_check_for_rate_dialog);
  }
}

TEST_F(RateTest, OncePerRunNotOverAnOpenDialogAndNeverAfterAnAnswerForGood) {
  seasoned(7, clock_.now_ms() - 3 * kDay);
  // The flag is down, as after an earlier check in the same run: nothing is shown and the launch
  // isn't counted twice.
  g_check_for_rate_dialog = false;
  EXPECT_EQ(check_for_rate_dialog(scene_), nullptr);
  EXPECT_EQ(store().getLaunchCount(), 7);

  // An open dialog (the consent question) puts the check off to the next menu.
  ASSERT_NE(show_dialog_rate_2(scene_, {}, {}, {}), nullptr);
  g_check_for_rate_dialog = true;
  EXPECT_EQ(check_for_rate_dialog(scene_), nullptr);
  // The flag stays up, so this run's check is still to be made, and the launch is counted then and
  // not now.
  EXPECT_TRUE(g_check_for_rate_dialog);
  EXPECT_EQ(store().getLaunchCount(), 7);

  scene_->close_all_dialogs();
  store().updateDoNotShowRateState(true);
  EXPECT_EQ(check(), nullptr);
  // After an answer for good the check is used up for this run, but the launches are no longer
  // counted.
  EXPECT_FALSE(g_check_for_rate_dialog);
  EXPECT_EQ(store().getLaunchCount(), 7);
}

TEST_F(RateTest, LaterStartsTheWaitAgainOnItsOwnRow) {
  // Far more than three days ago, so by this date the offer would be due at once. If it is held
  // back, the new wait must be the reason.
  const uint64_t first_launch = clock_.now_ms() - 40 * kDay;
  struct Case {
    const char* what;
    int checks_before;  // runs between "Later" and the check looked at
    uint64_t waited;
    bool shown;
  };
  for (Case c : {Case{"due", 7, 3 * kDay, true}, Case{"six runs", 6, 3 * kDay, false},
                 Case{"1 ms short", 7, 3 * kDay - 1, false}}) {
    SCOPED_TRACE(c.what);
    scene_->close_all_dialogs();
    // Starts from 9, so that the fall to 0 after "Later" can be seen.
    seasoned(9, first_launch);
    to_second_dialog();
    const uint64_t answered = clock_.now_ms();
    tap("overlay/RateDialog/later");
    EXPECT_FALSE(scene_->has_openned_dialogs());
    EXPECT_EQ(store().getLaunchCount(), 0);
    EXPECT_EQ(wait_start(), std::to_string(answered));
    EXPECT_EQ(store().getDateFirstLaunch(), std::to_string(first_launch));  // the traveller's date stays

    clock_.advance(c.waited);
    // In the first case the count goes from 0 to 7 in seven checks that show nothing, though three
    // days have passed; the eighth finds 7 and shows the dialog. With six runs before it, the last
    // check finds 6.
    for (int run = 0; run < c.checks_before; ++run) ASSERT_EQ(check(), nullptr) << "run " << run;
    EXPECT_EQ(check() != nullptr, c.shown);
    EXPECT_FALSE(store().getDoNotShowRateState());
  }
}

TEST_F(RateTest, EachAnswerStoresItsChoice) {
  struct Case {
    const char* dialog;
    const char* button;
    bool never_again;
    bool store_page;
  };
  for (Case c : {Case{"RateDialogStart", "no", true, false}, Case{"RateDialog", "no_thanks", true, false},
                 Case{"RateDialog", "rate", true, true}}) {
    SCOPED_TRACE(c.button);
    store().updateDoNotShowRateState(false);
    // A count other than 0, so that a reset would show. These answers must leave it alone; "Later"
    // is the one that starts it again.
    store().updateLaunchCount(8);
    links_.urls.clear();
    // The second dialog is reached through "Yes" in the first, as a player would reach it, and the
    // first one is shown directly.
    if (std::string(c.dialog) == "RateDialog") {
      to_second_dialog();
    } else {
      ASSERT_NE(show_dialog_rate(scene_), nullptr);
    }
    tap(std::string("overlay/") + c.dialog + "/" + c.button);
    EXPECT_FALSE(scene_->has_openned_dialogs());
    EXPECT_EQ(store().getDoNotShowRateState(), c.never_again);
    EXPECT_EQ(store().getLaunchCount(), 8);
    EXPECT_EQ(links_.urls, c.store_page ? std::vector<std::string>{env_.strings->getMarketLink()}
                                        : std::vector<std::string>{});
    EXPECT_EQ(below_taps_, 0);
  }

  // The back key closes either dialog and stores nothing.
  store().updateDoNotShowRateState(false);
  to_second_dialog();
  events().injectKeyReleased(platform::kKeyBack);
  EXPECT_FALSE(scene_->has_openned_dialogs());
  EXPECT_FALSE(store().getDoNotShowRateState());
  EXPECT_EQ(store().getLaunchCount(), 8);
}

TEST_F(RateTest, ButtonsTakeTouchesBeyondTheirPicturesAndNothingElseDoes) {
  int never = 0;
  // The last callback belongs to "no_thanks". The other two are left empty, so the count moves for
  // that button alone.
  ASSERT_NE(show_dialog_rate_2(scene_, {}, {}, [&] { ++never; }), nullptr);
  platform::Node* dialog = find(scene_, "overlay/RateDialog");
  platform::Rect no_thanks = find(dialog, "no_thanks")->getBoundingBox();
  // Beside the button, half its width out: still the button.
  events().injectTap(dialog->convertToWorldSpace({no_thanks.getMaxX() + 0.4f * no_thanks.size.width,
                                                  no_thanks.getMidY()}));
  run_for(0.1f);
  EXPECT_EQ(never, 1);
  // The panel between the request and the buttons, and the dark screen.
  platform::Node* request = find(dialog, "request");
  events().injectTap(world_centre(request));
  events().injectTap({2, 2});
  run_for(0.1f);
  EXPECT_EQ(never, 1);
  EXPECT_EQ(below_taps_, 0);

  // The first dialog's buttons take touches a whole height below them.
  scene_->close_all_dialogs();
  ASSERT_NE(show_dialog_rate(scene_), nullptr);
  dialog = find(scene_, "overlay/RateDialogStart");
  platform::Rect no = find(dialog, "no")->getBoundingBox();
  // With the bottom edge of "no" at 60 and a height of 40, the tap lands at 60 - 36 = 24, below
  // the picture but within its touch area.
  events().injectTap(dialog->convertToWorldSpace({no.getMidX(), no.getMinY() - 0.9f * no.size.height}));
  run_for(0.1f);
  // Storing the refusal is what "no" does, so this shows that the tap reached that button.
  EXPECT_TRUE(store().getDoNotShowRateState());
}

TEST_F(RateTest, FirstLaunchDatesThatSayNothingStartTheWaitNow) {
  struct Case {
    const char* what;
    std::string first_launch;
    bool first_launch_becomes_now;
  };
  for (Case c : {Case{"empty", "", true}, Case{"in the future", std::to_string(clock_.now_ms() + 10 * kDay), false},
                 Case{"unreadable", "soon", false}}) {
    SCOPED_TRACE(c.what);
    // Without this, a wait start left by the case before could decide the result instead of the
    // first launch date.
    store().updateStringField(store().settings_connection(), DB_Base::kSettingsTable, kRateWaitStartKey, "");
    // More than enough launches, so that the time alone decides.
    store().updateLaunchCount(20);
    store().updateDateFirstLaunch(c.first_launch.c_str());
    const uint64_t now = clock_.now_ms();
    EXPECT_EQ(check(), nullptr);
    // An empty date is filled in with the present time. One in the future or one that can't be
    // read stays in the store as it is, although the wait begins now for both.
    EXPECT_EQ(store().getDateFirstLaunch(), c.first_launch_becomes_now ? std::to_string(now) : c.first_launch);
    // One millisecond short of three days shows nothing and the next one completes them, so the
    // wait must have started at the moment of the first check.
    clock_.advance(3 * kDay - 1);
    EXPECT_EQ(check(), nullptr);
    clock_.advance(1);
    EXPECT_NE(check(), nullptr);
    scene_->close_all_dialogs();
  }
}

}  // namespace
}  // namespace screens_test
