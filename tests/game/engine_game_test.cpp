// A whole game: the clock, its end, the final phase, time given back and
// the progress pictures.
#include <string>

#include "base/registry.h"
#include "engine_fixture.h"

namespace {

using GameTest = EngineTest;

// Brings the clock to 5999 seconds, where the game still runs, and then checks that one more
// second ends it. The score, the check, the event and the count of finishes must each be recorded
// once, however many frames follow.
TEST_F(GameTest, WholeGameEndsOnceInTheFrameThatReachesTheBudget) {
  GameEngine& game = engine();
  EXPECT_FALSE(game.isGameStarted());
  game.startGame();
  ASSERT_TRUE(game.has_word());
  for (int word = 0; word < 2; ++word) {
    play(10);
    game.set_cur_word_guessed(false);
    game.set_new_current_word();
  }
  // Two words have taken 10 seconds each, so 6000 - 21 more frames bring the clock to 5999, one
  // short of the budget.
  play(GameEngine::kGameSeconds - 21);
  ASSERT_FALSE(game.isGameFinished());
  EXPECT_FLOAT_EQ(game.get_elapsed_time(), 5999);

  game.step(1);
  EXPECT_TRUE(game.isGameFinished());
  EXPECT_EQ(services_.scores, std::vector<int>{2});
  // Two checks come from the guesses and the third from the end of the game, which reports no
  // guess and a word time of 0.
  ASSERT_EQ(services_.checks.size(), 3u);
  const auto& end = services_.checks.back();
  EXPECT_FALSE(end.guessed);
  EXPECT_EQ(end.score, 2);
  EXPECT_EQ(end.word_time, 0);
  EXPECT_FLOAT_EQ(end.play_time, 6000);
  EXPECT_FALSE(end.no_hints || end.all_hints);
  // The 6 crystals are the pay for two guesses with three associations left closed each.
  EXPECT_EQ(events("game_finished"),
            std::vector<std::string>{"analytics.event game_finished crystall_num=6 finishes_count=1 lang=en score=2"});
  EXPECT_TRUE(store().getFinishedGameState());
  EXPECT_EQ(store().getFinishesCountState(), 1);
  EXPECT_EQ(store().getTimeState(), 6000);

  play(100);
  EXPECT_FLOAT_EQ(game.get_elapsed_time(), 6000);
  EXPECT_EQ(services_.scores.size(), 1u);
  EXPECT_EQ(services_.checks.size(), 3u);
  EXPECT_EQ(events("game_finished").size(), 1u);
  EXPECT_EQ(store().getFinishesCountState(), 1);

  // A new game keeps the count of finished games.
  game.startGame();
  EXPECT_FALSE(game.isGameFinished());
  EXPECT_EQ(game.get_score(), 0);
  EXPECT_EQ(game.get_elapsed_time(), 0);
  EXPECT_EQ(store().getFinishesCountState(), 1);
}

// The clock counts 5 seconds on the first word, none of the 50 after the guess, and 5 more on the
// next word, which makes 10.
TEST_F(GameTest, ClockStandsStillBetweenWords) {
  GameEngine& game = engine();
  game.startGame();
  play(5);
  game.set_cur_word_guessed(false);
  play(50);
  EXPECT_FLOAT_EQ(game.get_elapsed_time(), 5);
  EXPECT_EQ(store().getTimeState(), 5);
  game.set_new_current_word();
  play(5);
  EXPECT_FLOAT_EQ(game.get_elapsed_time(), 10);
}

TEST_F(GameTest, FinalPhaseSoundOncePerLoad) {
  GameEngine& game = engine();
  game.startGame();
  play(GameEngine::kFinalPhaseSeconds - 1);
  EXPECT_FALSE(game.is_final_time());
  // Two half frames meet the threshold exactly: half a second before it there is neither the flag
  // nor the sound, and on it the phase begins.
  game.step(0.5f);
  EXPECT_FALSE(game.is_final_time());
  EXPECT_TRUE(effects().empty());
  game.step(0.5f);
  EXPECT_TRUE(game.is_final_time());
  play(100);
  EXPECT_EQ(effects(), std::vector<std::string>{"sound/5_min_left.mp3"});

  // Resumed inside the final phase, the warning comes again.
  game.on_enter_background();
  // The engine behind `game` is released here, so the frames below go through engine(). The audio
  // double keeps its record, which is why the first warning is still in the list.
  restart();
  play(1);
  // The second frame shows that the warning is played once after the load and not in each frame.
  play(1);
  EXPECT_EQ(effects(), (std::vector<std::string>{"sound/5_min_left.mp3", "sound/5_min_left.mp3"}));
}

// A result below zero becomes 1 second, as for 100.5 - 300 and 0 - 1. A small positive result
// stays as it is: 100.5 - 100 leaves 0.5. The store keeps whole seconds without the fraction, so
// 0.5 is stored as 0 and 50.5 as 50.
TEST_F(GameTest, GivenBackTimeNeverGoesBelowOneSecond) {
  struct Case {
    float played;
    int given;
    float left;
    int stored;
  };
  const Case cases[] = {
      {100.5f, 300, 1, 1},
      {100.5f, 100, 0.5f, 0},
      {100.5f, 50, 50.5f, 50},
      {0, 1, 1, 1},
  };
  GameEngine& game = engine();
  for (const Case& c : cases) {
    game.startGame();
    // Frames of half a second are needed to reach 100.5 exactly; whole ones would stop at 101.
    play(c.played, 0.5f);
    game.add_seconds(c.given);
    EXPECT_FLOAT_EQ(game.get_elapsed_time(), c.left) << c.played << " - " << c.given;
    EXPECT_EQ(store().getTimeState(), c.stored);
  }
}

// One tenth of the budget is 600 seconds, so 599 gives picture 0, 600 gives 1 and 5400 gives 9.
// The picture stays at 9 from there on, but the coefficient is not capped: 9000 seconds give 1.5.
TEST_F(GameTest, BackgroundFollowsTheTenthOfTheBudget) {
  const std::pair<int, int> cases[] = {{0, 0},    {599, 0},  {600, 1},  {1800, 3}, {4200, 7},
                                       {5399, 8}, {5400, 9}, {5999, 9}, {6000, 9}, {9000, 9}};
  engine().startGame();
  for (auto [seconds, tenth] : cases) {
    // The time is written to the store and loaded, which reaches any moment of the game without
    // playing up to it.
    store().updateTimeState(seconds);
    engine().load();
    EXPECT_EQ(engine().get_cur_background(), tenth) << seconds;
    EXPECT_FLOAT_EQ(engine().get_elapsed_time_coeff(), seconds / 6000.0f);
  }
}

// Uses no fixture, so no store is registered. It relies on the tests before it having cleared the
// registry pointer in their shutdown.
TEST(GameEngineCreate, NeedsAStore) {
  ASSERT_EQ(get_db_manager(), nullptr);
  EXPECT_EQ(GameEngine::create(), nullptr);
}

// The file number is the value plus one, and a background outside 0 to 9 falls back to the first.
// For planets, both 5 and 6 give the earth.
TEST(ProgressPictures, FileNames) {
  const std::pair<int, const char*> backgrounds[] = {
      {-1, "BG-1.webp"}, {0, "BG-1.webp"}, {1, "BG-2.webp"}, {9, "BG-10.webp"}, {10, "BG-1.webp"}};
  for (auto [value, name] : backgrounds)
    EXPECT_EQ(GameEngine::get_background_name2(static_cast<GameEngine::back_grounds>(value)), name) << value;
  const std::pair<int, const char*> planets[] = {
      {0, "green_planet.png"}, {1, "planet2.png"}, {4, "planet5.png"}, {5, "earth.png"}, {6, "earth.png"}};
  for (auto [value, name] : planets)
    EXPECT_EQ(GameEngine::get_planet_name(static_cast<GameEngine::ge_planets>(value)), name) << value;
}

// The explanation is due three times and then no more, and both facts survive a restart. A new
// game clears only the use of added time and not the count of explanations.
TEST_F(GameTest, AddTimeBookkeepingIsStored) {
  GameEngine& game = engine();
  game.startGame();
  for (int shown = 0; shown < 3; ++shown) {
    EXPECT_TRUE(game.need_to_show_add_time_description());
    game.increase_show_add_time_description_coount();
  }
  EXPECT_FALSE(game.need_to_show_add_time_description());
  game.set_add_time_used();
  restart();
  EXPECT_FALSE(engine().need_to_show_add_time_description());
  EXPECT_TRUE(engine().is_add_time_used());
  // A new game may buy time again; the explanation stays told.
  engine().startGame();
  EXPECT_FALSE(engine().is_add_time_used());
  EXPECT_FALSE(engine().need_to_show_add_time_description());
}

}  // namespace
