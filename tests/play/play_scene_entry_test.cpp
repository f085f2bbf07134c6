// Entering the play screen: the achievements of coming back, the sign-in
// wish, and a word base with no word to play.
#include <gtest/gtest.h>

#include "base/registry.h"
#include "play_scene_fixture.h"
#include "services/achievements.h"
#include "storage/db.h"

namespace {

constexpr uint64_t kDayMs = 86'400'000;

const std::vector<PlayWord> kWords = {
    {"PLANET", {"ORBIT", "MARS", "SATURN", "GLOBE"}},
    {"COMET", {"TAIL", "ICE", "HALLEY", "SKY"}},
};

class PlayEntry : public PlaySceneTest {
 protected:
  bool unlocked(std::size_t achievement) { return get_services_manager()->is_achievement_unlocked(achievement); }
  static std::string ms(uint64_t value) { return std::to_string(value); }
};

TEST_F(PlayEntry, ComingBackUnlocksTheWeekTheMonthOrTheScreensAchievement) {
  struct Case {
    const char* name;
    uint64_t last_entry_ago;  // 0: never entered
    uint64_t gaps_before;
    uint64_t first_launch_ago;  // 0: unknown
    int visits;
    std::size_t unlocked;  // kNone for none
    const char* gaps_after;
  };
  constexpr std::size_t kNone = 99;
  // The gap since the last entry is added to the stored sum: one day plus six days and 1 ms is
  // 604800001, just past the 604800000 ms of a week. A gap of three days sets the sum back to 0.
  // For the month, 30 days are enough and 29 are not. The last row meets all three conditions and
  // expects the week alone, which fixes the precedence.
  const Case cases[] = {
      {"a week of days", kDayMs, 6 * kDayMs + 1, 0, 0, ach_funny_week, "604800001"},
      {"a gap over two days starts again", 3 * kDayMs, 6 * kDayMs, 0, 0, kNone, "0"},
      {"the first entry", 0, 0, 0, 0, kNone, "0"},
      {"a month since the first launch", 3 * kDayMs, 0, 30 * kDayMs, 0, ach_traveler, "0"},
      {"not yet a month", 3 * kDayMs, 0, 29 * kDayMs, 0, kNone, "0"},
      {"every screen seen", 0, 0, 0, 0x3F, ach_researcher, "0"},
      {"the week before the month", kDayMs, 6 * kDayMs + 1, 30 * kDayMs, 0x3F, ach_funny_week, "604800001"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    ship_words(kWords);
    // open() calls this between the menu and the play screen, when the store exists but the entry
    // has not yet read it. The lambda holds c by reference, so it must be replaced for each case,
    // as it is here.
    before_entry = [&] {
      DB& db = store();
      // A 0 leaves the store's own value alone, which is how a first entry is set up.
      if (c.last_entry_ago) db.updateDateLastLaunch(ms(kNow - c.last_entry_ago).c_str());
      db.updateLaunchDaysDeltaTime(ms(c.gaps_before).c_str());
      if (c.first_launch_ago) db.updateDateFirstLaunch(ms(kNow - c.first_launch_ago).c_str());
      db.updateScenesVisitsState(c.visits & ~2);  // the play screen's own bit comes with the entry
    };
    open();
    // Checks all three achievements, so an extra unlock fails the case as well as a missing one.
    for (std::size_t a : {ach_funny_week, ach_traveler, ach_researcher}) EXPECT_EQ(unlocked(a), a == c.unlocked) << a;
    EXPECT_EQ(store().getDateLastLaunch(), ms(kNow));
    EXPECT_EQ(store().getLaunchDaysDeltaTime(), c.gaps_after);
  }
}

TEST_F(PlayEntry, AnUnlockShowsTheNoticeAndTypingGoesOnUnderIt) {
  ship_words(kWords);
  before_entry = [this] {
    store().updateDateLastLaunch(ms(kNow - kDayMs).c_str());
    // Seven stored days and one more since the last entry make eight, enough for the week's
    // achievement and so for its notice.
    store().updateLaunchDaysDeltaTime(ms(7 * kDayMs).c_str());
  };
  open();
  ASSERT_TRUE(unlocked(ach_funny_week));
  ASSERT_NE(play->get_dialog(), nullptr);
  // Lower-case input fills the strip in capitals; the four remaining slots of PLANET read as "?".
  type("pl");
  EXPECT_EQ(strip_text(), "PL????");
}

TEST_F(PlayEntry, ASignInIsAskedOnlyOfAPlayerWithoutAStoredWish) {
  struct Case {
    const char* name;
    int words;
    bool online;
    bool wish_stored;
    bool asked;
  } cases[] = {
      {"21 words, online, no wish", 21, true, false, true},
      {"20 words", 20, true, false, false},
      {"offline", 21, false, false, false},
      {"a wish stored", 21, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    ship_words(kWords);
    before_entry = [&] {
      store().updateWordsCount(unsigned(c.words));
      // The stored answer is a refusal: having an answer at all is what stops the question.
      if (c.wish_stored) store().updateNeedSignInState(false);
      set_online(c.online);
      // Forgets calls made while the menu opened and the connection was checked, so the count
      // below belongs to the entry.
      kit.clear();
    };
    open();
    EXPECT_EQ(kit.callsStartingWith("services.sign_in").size(), c.asked ? 1u : 0u);
  }
}

TEST_F(PlayEntry, WithNoWordToPlayTheScreenSaysSoAndOffersTheWayBack) {
  ship_words({});
  open();
  EXPECT_TRUE(play->is_no_word_shown());
  EXPECT_TRUE(shown("no_word_message"));
  EXPECT_FALSE(shown("AvailableLetters"));
  EXPECT_FALSE(shown("SelectedLetters"));
  type("a");
  // A minute of frames must pass without moving the engine's clock or starting the timers checked
  // below.
  step(60);
  EXPECT_EQ(engine().get_elapsed_time(), 0);
  EXPECT_EQ(engine().get_score(), 0);
  for (const char* timer : {"open_hint2", "show_next_word"}) EXPECT_FALSE(desk->isScheduled(timer));
  EXPECT_FALSE(shown("video_offer"));
  press_key(platform::kKeyBack);  // closes the message
  press_key(platform::kKeyBack);
  // One visit comes from open(), which enters the menu first, and the second from the way back.
  EXPECT_EQ(visits(GE_MAIN_MENU_SCENE), 2);
}

}  // namespace
