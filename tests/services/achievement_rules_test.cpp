// The rule engine: which achievement one check unlocks, given the
// arguments and what is unlocked already.
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <set>
#include <vector>

#include "services/achievements.h"
#include "services/achievements_state_text.h"
#include "services_fixture.h"

namespace {

// The defaults describe a guessed word that fires no rule once ach_humanoid is unlocked: 10 s is
// too slow for the time rules, 100 s is far below the 3000 s limit, no hint flag is set and both
// streaks are zero. A table row therefore changes just the fields its rule reads.
struct Check {
  bool guessed = true;
  int score = 1;
  float word_time = 10;
  float play_time = 100;
  bool no_hints = false;
  bool all_hints = false;
  unsigned clean_streak = 0;
  unsigned first_association_streak = 0;
};

// An empty `expected` means that the check returns false and leaves the unlocked set as it was.
// The three counts stand last so that rows which don't need them can omit them; their defaults, no
// finished game and 0 of 100 words, keep the round and all-words rules quiet.
struct RuleCase {
  const char* what;
  Check check;
  std::set<size_t> unlocked_before;
  std::optional<size_t> expected;
  int finishes = 0;
  int words = 0;
  int all_words = 100;
};

// Isolates a rule that comes late in the order: with everything else unlocked, no earlier rule can
// take the check. An empty argument gives the full set, for the row where nothing is left to
// unlock.
std::set<size_t> all_except(std::set<size_t> locked) {
  std::set<size_t> values;
  for (size_t value = 0; value < kAchievementsCount; ++value) {
    if (!locked.count(value)) values.insert(value);
  }
  return values;
}

// Goes through the formatter under test elsewhere, so the seeded and the expected text have the
// same ascending form, such as "0:13:". Values index the flags directly and must be below
// kAchievementsCount.
std::string state_text(const std::set<size_t>& values) {
  std::vector<bool> flags(kAchievementsCount, false);
  for (size_t value : values) flags[value] = true;
  return format_achievements_state(flags);
}

// Leaves the play time, hints and streaks at their quiet defaults, so the outcome rests on the
// score, the word time, the counts and what is unlocked.
Check word(int score, float seconds) {
  Check check;
  check.score = score;
  check.word_time = seconds;
  return check;
}

// Every word-only argument is set to a value that would satisfy its rule on a guessed word: 0 s is
// within both time limits and a streak of 20 is above the 5 and 10 needed. A rule that forgot to
// look at `guessed` would show up as an unexpected unlock.
Check game_end(int score) {
  Check check;
  check.guessed = false;
  check.score = score;
  check.word_time = 0;
  check.no_hints = true;  // must not count at the end of a game
  check.all_hints = true;
  check.clean_streak = 20;
  check.first_association_streak = 20;
  return check;
}

// Works on its own copy, so a row can adjust a ready-made check inside the initializer list.
// `change` is a plain function pointer, which means the lambdas passed here can't capture
// anything.
Check with(Check check, void (*change)(Check&)) {
  change(check);
  return check;
}

// Unlocked up front in the daily test, because its scores go up to 55: the first check would
// otherwise unlock ach_humanoid, and later ones ach_sergant and ach_major, before the daily rule
// is reached.
const std::set<size_t> kScoreRulesDone = {ach_humanoid, ach_sergant,   ach_major,
                                          ach_pilot,    ach_navigator, ach_commander};

class AchievementRulesTest : public ServicesTest {};

// Rows in which several rules hold pin down their order. A score of 10 with nothing unlocked gives
// ach_humanoid and not ach_sergant, and a 1 s word after 3000.5 s of play gives ach_admiral ahead
// of both time rules. Pairs around a limit, such as 499 and 500 or 3000 and 3000.5, fix which side
// of it counts.
TEST_F(AchievementRulesTest, OneCheckUnlocksTheFirstLockedRuleThatHolds) {
  const std::vector<RuleCase> cases = {
      {"first word of a first game", word(1, 10), {}, ach_humanoid},
      {"score 10 with humanoid locked", word(10, 10), {}, ach_humanoid},
      {"score 10 after humanoid", word(10, 10), {ach_humanoid}, ach_sergant},
      {"score 50", word(50, 10), {ach_humanoid, ach_sergant}, ach_major},
      {"score 100", word(100, 10), {ach_humanoid, ach_sergant, ach_major}, ach_pilot},
      {"score 200", word(200, 10), {ach_humanoid, ach_sergant, ach_major, ach_pilot}, ach_navigator},
      {"score 500", word(500, 10), {ach_humanoid, ach_sergant, ach_major, ach_pilot, ach_navigator}, ach_commander},
      {"score 499 after 200",
       word(499, 10),
       {ach_humanoid, ach_sergant, ach_major, ach_pilot, ach_navigator},
       std::nullopt},
      {"word in 4.5 s", word(2, 4.5f), {ach_humanoid}, ach_ace},
      {"word in exactly 4 s", word(2, 4.0f), {ach_humanoid}, ach_super_ace},
      {"word in 4 s after super ace", word(2, 4.0f), {ach_humanoid, ach_super_ace}, ach_ace},
      {"word in 5.01 s", word(2, 5.01f), {ach_humanoid}, std::nullopt},
      {"50 minutes exactly", with(word(2, 10), [](Check& c) { c.play_time = 3000; }), {ach_humanoid}, std::nullopt},
      {"over 50 minutes, before the time rules",
       with(word(2, 1), [](Check& c) { c.play_time = 3000.5f; }),
       {ach_humanoid},
       ach_admiral},
      {"over 50 minutes at the game end", with(game_end(2), [](Check& c) { c.play_time = 3001; }), {}, ach_admiral},
      {"no hints", with(word(2, 10), [](Check& c) { c.no_hints = true; }), {ach_humanoid}, ach_egghead},
      {"all hints", with(word(2, 10), [](Check& c) { c.all_hints = true; }), {ach_humanoid}, ach_rambler},
      {"first-association streak 5",
       with(word(2, 10), [](Check& c) { c.first_association_streak = 5; }),
       {ach_humanoid},
       ach_5nohints},
      {"first-association streak 10 after 5",
       with(word(2, 10), [](Check& c) { c.first_association_streak = 10; }),
       {ach_humanoid, ach_5nohints},
       ach_10nohints},
      {"first-association streak 9 after 5",
       with(word(2, 10), [](Check& c) { c.first_association_streak = 9; }),
       {ach_humanoid, ach_5nohints},
       std::nullopt},
      {"clean streak 5", with(word(2, 10), [](Check& c) { c.clean_streak = 5; }), {ach_humanoid}, ach_znatok},
      {"clean streak 10 after 5",
       with(word(2, 10), [](Check& c) { c.clean_streak = 10; }),
       {ach_humanoid, ach_znatok},
       ach_mega_znatok},
      {"game end unlocks no word rule", game_end(600), {}, std::nullopt},
      {"game end after one finished game", game_end(600), {}, ach_round1, 1},
      {"game end after five finished games", game_end(600), {}, ach_round1, 5},
      {"five finished games after round 1", game_end(600), {ach_round1}, ach_round5, 5},
      {"finished games count on a word too", word(2, 10), {ach_humanoid}, ach_round1, 1},
      {"all words guessed", word(600, 10), all_except({ach_lingvist}), ach_lingvist, 0, 100, 100},
      {"all words guessed only on a word", game_end(600), all_except({ach_lingvist}), std::nullopt, 0, 100, 100},
      {"one word short of all", word(600, 10), all_except({ach_lingvist}), std::nullopt, 0, 99, 100},
      {"no word base is not all words", word(600, 10), all_except({ach_lingvist}), std::nullopt, 0, 0, 0},
      {"everything unlocked", word(600, 0), all_except({}), std::nullopt, 9, 100, 100},
  };
  for (const RuleCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The store must be filled before make_manager below, since the manager takes its unlocked
    // list from the store when it is created.
    store_->updateAchievementsState(state_text(c.unlocked_before).c_str());
    store_->finishes = c.finishes;
    store_->words = c.words;
    store_->all_words = c.all_words;
    // The day's start is today at this score, so the daily rule holds back.
    store_->updateCurDayNumber(GameServicesManager::local_day_number().c_str());
    store_->updateCurDayScore(c.check.score);
    GameServicesManager* manager = make_manager();
    ASSERT_NE(manager, nullptr);
    const Check& a = c.check;
    bool unlocked_one = manager->check_for_achievement(a.guessed, a.score, a.word_time, a.play_time, a.no_hints,
                                                       a.all_hints, a.clean_streak, a.first_association_streak);
    // One check may add one value at most, even if more rules hold. The three expectations then
    // compare the return value, the manager's list and the saved text, so an unlock that isn't
    // saved fails here too.
    std::set<size_t> expected = c.unlocked_before;
    if (c.expected) expected.insert(*c.expected);
    EXPECT_EQ(unlocked_one, c.expected.has_value());
    EXPECT_EQ(unlocked(), expected);
    EXPECT_EQ(store_->getAchievementsState(), state_text(expected));
  }
}

// The daily count: the first check of a day records its start, a lower
// score means a new game began, and 50 more words that day unlock "Lord".
TEST_F(AchievementRulesTest, DailyCountFollowsTheDateAndNewGames) {
  store_->updateAchievementsState(state_text(kScoreRulesDone).c_str());
  std::string today = "126:11:23";
  // The clock is set on each call because make_manager replaces the manager halfway through the
  // test. The inner lambda refers to `today`, so assigning a new date is enough to move the day.
  auto check = [&](int score) {
    manager_->set_day_clock([&] { return today; });
    return manager_->check_for_achievement(true, score, 10, 100, false, false, 0, 0);
  };
  make_manager();

  EXPECT_FALSE(check(5));  // first check of the day: the start is recorded
  EXPECT_EQ(store_->getCurDayNumber(), "126:11:23");
  EXPECT_EQ(store_->getCurDayScore(), 5);
  // 54 - 5 = 49 words since the day's start, one short of the 50 needed.
  EXPECT_FALSE(check(54));

  today = "126:11:24";  // a new day starts over from its first check
  // Measured from yesterday's start this would be 55 - 5 = 50 and would unlock, so the false
  // result shows that the new date replaced the start before the count was taken.
  EXPECT_FALSE(check(55));
  EXPECT_EQ(store_->getCurDayScore(), 55);

  make_manager();          // the day and its start come back from the store
  EXPECT_FALSE(check(3));  // a new game: its score is the new start
  EXPECT_EQ(store_->getCurDayScore(), 3);
  // From the new start of 3 the count is 52 - 3 = 49; the next word makes it 53 - 3 = 50 and
  // unlocks.
  EXPECT_FALSE(check(52));
  EXPECT_TRUE(check(53));
  EXPECT_TRUE(manager_->is_achievement_unlocked(ach_lord));
}

// The first call ends at ach_humanoid and never gets to the daily rule, so no day is stored. The
// second finds no score rule to unlock, records the day with 2 as its start, and still goes on to
// the time rules, where 3 s meets both limits and the stricter ach_super_ace wins.
TEST_F(AchievementRulesTest, SecondWordRecordsTheDayAndGoesOnToTheTimeRules) {
  make_manager();
  manager_->set_day_clock([] { return std::string("126:0:1"); });
  EXPECT_TRUE(manager_->check_for_achievement(true, 1, 3, 10, false, false, 0, 0));
  EXPECT_EQ(unlocked(), (std::set<size_t>{ach_humanoid}));
  EXPECT_EQ(store_->getCurDayNumber(), "");

  EXPECT_TRUE(manager_->check_for_achievement(true, 2, 3, 20, false, false, 0, 0));
  EXPECT_EQ(unlocked(), (std::set<size_t>{ach_humanoid, ach_super_ace}));
  EXPECT_EQ(store_->getCurDayNumber(), "126:0:1");
  EXPECT_EQ(store_->getCurDayScore(), 2);
}

TEST(DayNumber, IsYearsSince1900MonthFromZeroAndDay) {
  std::string day = GameServicesManager::local_day_number();
  int year = -1, month = -1, date = -1;
  ASSERT_EQ(std::sscanf(day.c_str(), "%d:%d:%d", &year, &month, &date), 3) << day;
  // Years count from 1900, so 100 is the year 2000. With months from 0 to 11, "126:11:23" is 23
  // December 2026.
  EXPECT_GE(year, 100);
  EXPECT_GE(month, 0);
  EXPECT_LE(month, 11);
  EXPECT_GE(date, 1);
  EXPECT_LE(date, 31);
}

}  // namespace
