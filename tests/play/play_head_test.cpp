// The top panel: the dial through the game, the counters, mining and the
// bonus icons.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/presents_kind.h"
#include "play_fixture.h"
#include "support/disk_faults.h"

namespace {

using platform::Color3B;

const std::vector<std::string> kFour = {"ONE", "TWO", "THREE", "FOUR"};
// Both circles take this colour near the end of the 6000 s game; the table below has it from 5700
// s on.
constexpr Color3B kRed(255, 0, 0);

class PlayHeadTest : public PlayTest {
 protected:
  std::string minutes() const { return head->get_minutes_label()->getString(); }
  Color3B outer() const { return head->get_outer_circle()->getColor(); }
  Color3B inner() const { return head->get_inner_circle()->getColor(); }
};

TEST_F(PlayHeadTest, TheDialThroughTheGame) {
  ship_words({{"CAT", kFour}});
  // The two pink colours below belong to design 1; the fixture would otherwise start with design
  // 4.
  set_design(1);
  start();
  const Color3B pink_outer(214, 18, 63), pink_inner(243, 104, 62);
  struct Case {
    float t;
    const char* minutes;
    bool red;
    float angle;
  };
  // The rows run in order on one head, and the order counts: 5699 s keeps the colour it finds,
  // pink here because the rows before it were pink. The hand turns 0.06 degrees a second, so 3000
  // s gives -180, and it stops at -360 with the label at 1 once 6000 s are reached.
  const Case cases[] = {
      {0, "100", false, 0},       {60.9f, "100", false, -3.654f}, {61, "99", false, -3.66f},
      {3000, "50", false, -180},  {5699, "6", false, -341.94f},   {5700, "5", true, -342},
      {5999, "1", true, -359.94f}, {6000, "1", true, -360},       {7000, "1", true, -360},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.t);
    head->update_time(c.t);
    EXPECT_EQ(minutes(), c.minutes);
    EXPECT_NEAR(head->get_used_angle(), c.angle, 0.01f);
    EXPECT_EQ(outer(), c.red ? kRed : pink_outer);
    EXPECT_EQ(inner(), c.red ? kRed : pink_inner);
  }
  // The base is taken while the label shows the single digit "1"; going back to 0 s shows "100",
  // which is drawn at three quarters of that scale.
  float base = head->get_minutes_label()->getScale();
  head->update_time(0);
  EXPECT_FLOAT_EQ(head->get_minutes_label()->getScale(), base * 0.75f);
  // At exactly 300 s left the colour is kept, whichever it was.
  head->update_time(5700);
  head->update_time(5699);
  EXPECT_EQ(outer(), kRed);
  // Time given back turns the dial to the design's colours again.
  engine().step(5750);
  head->update_time(engine().get_elapsed_time());
  EXPECT_EQ(outer(), kRed);
  // Giving back 120 s takes the dial from 5750 s to 5630 s. That leaves 370 s, a little over six
  // minutes, which the label rounds up to 7, and it is far enough from the 300 s limit for the
  // colour to change back.
  engine().add_seconds(120);
  head->update_time(engine().get_elapsed_time());
  EXPECT_EQ(minutes(), "7");
  EXPECT_EQ(outer(), pink_outer);
  EXPECT_EQ(inner(), pink_inner);
}

TEST_F(PlayHeadTest, TheMinutesLabelKeepsItsLettersWhileTheTextStays) {
  ship_words({{"CAT", kFour}});
  start();
  head->update_time(100);
  // The letter's address serves as the witness: were the label laid out again for the same text,
  // its first sprite could be a different object.
  const platform::Sprite* first = head->get_minutes_label()->getLetter(0);
  head->update_time(100.5f);
  EXPECT_EQ(head->get_minutes_label()->getLetter(0), first);
}

TEST_F(PlayHeadTest, TenMinutesOfPlayMineTwentyCoinsAndNoneBetweenWords) {
  ship_words({{"CAT", kFour}, {"DOG", kFour}});
  start();
  int coins = store().getGetonAmnt();
  // One coin comes per 30 s of play, so 600 s bring 20. Frames of 0.5 s make that 1200 steps.
  step(600, 0.5f);
  EXPECT_EQ(store().getGetonAmnt(), coins + 20);
  EXPECT_EQ(head->get_cryptocoins_label()->getString(), std::to_string(coins + 20));
  EXPECT_EQ(count_effect("sound/earn_tocken.mp3"), 20);
  tap_word(word());
  // The finished word needs some stepped time before the engine enters the pause; the assertion
  // below makes sure that the second 600 s really fall between words.
  step(1);
  ASSERT_TRUE(engine().is_pause_between_words());
  step(600, 0.5f);
  EXPECT_EQ(store().getGetonAmnt(), coins + 20);
}

TEST_F(PlayHeadTest, MiningStopsAt1999ButStillSoundsAndPulses) {
  ship_words({{"CAT", kFour}});
  start();
  store().updateGetonAmnt(1998);
  // 60 s are two coins' worth: the first lifts 1998 to 1999, the second meets the limit and
  // changes no amount, yet both play the sound.
  step(60, 0.5f);
  EXPECT_EQ(store().getGetonAmnt(), 1999);
  EXPECT_EQ(count_effect("sound/earn_tocken.mp3"), 2);
  EXPECT_EQ(head->get_cryptocoins_label()->getString(), "1999");
}

TEST_F(PlayHeadTest, MiningGoesOnOverAReadOnlyDiskAndNeverCountsFromAnUnreadAmount) {
  ship_words({{"CAT", kFour}});
  start();
  store().updateGetonAmnt(40);
  SqlDatabase& settings = *store().settings_connection();
  disk_faults::read_only(settings);
  // 30 s earn a single coin. The label moves from 40 to 41 although the store refuses the write,
  // and the refusal is logged once instead of being thrown into the frame.
  EXPECT_NO_THROW(step(30, 0.5f));
  EXPECT_EQ(head->get_cryptocoins_label()->getString(), "41");
  auto refused = [](const std::string& line) { return line.find("store call updateGetonAmnt failed") != std::string::npos; };
  EXPECT_EQ(std::count_if(log_.begin(), log_.end(), refused), 1);
  disk_faults::writable(settings);
  // An unrelated write once the disk accepts them again; after it the store is expected to hold
  // the 41 that was refused before.
  store().updateLaunchCount(1);
  ASSERT_EQ(store().getGetonAmnt(), 41);

  // Reads fail too: the stored amount is left alone rather than rewritten as 0 + 1.
  settings.sqlExecute("ALTER TABLE settings RENAME TO aside;");
  EXPECT_NO_THROW(step(30, 0.5f));
  // The name has to be restored before the store is asked, or the check itself could not read the
  // amount.
  settings.sqlExecute("ALTER TABLE aside RENAME TO settings;");
  EXPECT_EQ(store().getGetonAmnt(), 41);
  EXPECT_EQ(head->get_cryptocoins_label()->getString(), "41");
}

TEST_F(PlayHeadTest, LargeCountersShrink) {
  ship_words({{"CAT", kFour}});
  start("hd", {1536, 2048});  // room for every amount
  head->update_crystalls(5);
  float base = head->get_crystals_label()->getScale();
  // The steps come one below the round number: 998 keeps full size and 999 already shrinks to 0.9.
  // The factors apply to the base scale, not to the previous amount's, so going through the list
  // does not compound them.
  const std::pair<int, float> cases[] = {{998, 1}, {999, 0.9f}, {1234, 0.9f}, {9999, 0.8f}, {99999, 0.7f}};
  for (auto [n, factor] : cases) {
    head->update_crystalls(n);
    EXPECT_EQ(head->get_crystals_label()->getString(), std::to_string(n));
    EXPECT_FLOAT_EQ(head->get_crystals_label()->getScale(), base * factor) << n;
  }
}

TEST_F(PlayHeadTest, TheAddTimeButtonGrowsInWithItsSound) {
  ship_words({{"CAT", kFour}});
  start();
  EXPECT_FALSE(head->is_add_time_visible());
  clear_effects();
  head->show_add_time(true);
  EXPECT_TRUE(head->is_add_time_visible());
  EXPECT_EQ(effects(), std::vector<std::string>{"sound/add_time__btn_appearance.mp3"});
  const platform::Node* button = head->getChildByName("add_time_button");
  ASSERT_TRUE(button);
  // The button is already visible but starts from nothing, so its scale is read before any frame
  // runs and again after 0.6 s.
  EXPECT_EQ(button->getScale(), 0);
  step(0.6f);
  EXPECT_GT(button->getScale(), 0);
  head->show_add_time(false);
  EXPECT_FALSE(head->is_add_time_visible());
}

TEST_F(PlayHeadTest, BonusIconsAndTheWallClockFollowTheBonusesSwitchedOn) {
  struct Case {
    std::vector<unsigned> on;
    std::vector<const char*> shown;
  };
  // The super blitz icon stands in for the blitz and non-stop ones, even when all three bonuses
  // are on. The clock bonus has no icon among these; it makes the wall clock label visible.
  const Case cases[] = {
      {{}, {}},
      {{pk_auto_delete, pk_blitz, pk_no_pause, pk_clock}, {"auto_delete_icon", "blitz_icon", "non_stop_icon"}},
      {{pk_blitz, pk_no_pause, pk_super_blitz}, {"super_blitz_icon"}},
  };
  const char* all[] = {"auto_delete_icon", "blitz_icon", "non_stop_icon", "super_blitz_icon"};
  for (const Case& c : cases) {
    fresh();
    ship_words({{"CAT", kFour}});
    for (unsigned kind : c.on) switch_on(kind);
    start();
    for (const char* name : all) {
      // Names are compared as strings, since comparing two const char* would compare addresses.
      bool expected = std::find_if(c.shown.begin(), c.shown.end(), [&](const char* n) { return std::string(n) == name; }) != c.shown.end();
      EXPECT_EQ(head->getChildByName(name) != nullptr, expected) << name;
    }
    bool clock = std::find(c.on.begin(), c.on.end(), unsigned(pk_clock)) != c.on.end();
    EXPECT_EQ(head->get_wall_clock_label()->isVisible(), clock);
    // The clock's text is five characters long even while the label is hidden.
    EXPECT_EQ(head->get_wall_clock_label()->getString().size(), 5u);
  }
}

TEST_F(PlayHeadTest, TheIconsReportTapsOnlyWhileEnabled) {
  ship_words({{"CAT", kFour}});
  start();
  int crystals = 0, coins = 0;
  bool enabled = false;
  // The fixture's own head has empty tap callbacks, so a second one is built with counters. Its
  // top edge is at half the screen: it spans 0.342 to 0.5 of the height, clear of the first at
  // 0.842 to 1.
  node_area area(scene, 0, 0.5f, 1, 0.158f, 0, 1);
  auto* other = PlayHead::create_head(area, {}, [&] { ++coins; }, [&] { ++crystals; }, {}, {}, {}, {},
                                      [&] { return enabled; });
  ASSERT_TRUE(other);
  scene->addChild(other);
  tap(other->get_crystal_icon());
  tap(other->getChildByName("cryptocoin_icon"));
  EXPECT_EQ(crystals + coins, 0);
  // The head was given a lambda that reads this variable by reference, so the change takes effect
  // at the next tap without rebuilding anything.
  enabled = true;
  tap(other->get_crystal_icon());
  tap(other->getChildByName("cryptocoin_icon"));
  EXPECT_EQ(crystals, 1);
  EXPECT_EQ(coins, 1);
}

}  // namespace
