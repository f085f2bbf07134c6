// A game closed in any state comes back in that state after a restart.
#include <string>

#include "engine_fixture.h"

namespace {

using ResumeTest = EngineTest;

// Holds its own copy of the word, since the engine it was read from is gone after a restart.
struct Snapshot {
  int word_id;
  std::u32string word;
  unsigned hints;
};

Snapshot snapshot(GameEngine& game) {
  return {game.get_cur_word_descriptor().getID(), game.get_cur_word(), game.get_hints_status()};
}

void expect_same_word(GameEngine& game, const Snapshot& before) {
  EXPECT_EQ(game.get_cur_word_descriptor().getID(), before.word_id);
  EXPECT_EQ(std::u32string(game.get_cur_word()), before.word);
  EXPECT_EQ(game.get_hints_status(), before.hints);
  // Stops here on an empty list, because back() may not be called on one. The last entry must be
  // the current word.
  ASSERT_FALSE(game.get_next_words().empty());
  EXPECT_EQ(game.get_next_words().back().first, before.word_id);
}

TEST_F(ResumeTest, OnTheWord) {
  engine().startGame();
  engine().openHint(2);
  play(12.5f, 0.5f);
  Snapshot before = snapshot(engine());
  // Goes to the background before the restart, so that the time played and the opened association
  // are in the store.
  engine().on_enter_background();
  restart();
  GameEngine& game = engine();
  EXPECT_TRUE(game.isGameStarted());
  EXPECT_FALSE(game.isGameFinished());
  EXPECT_FALSE(game.is_pause_between_words());
  expect_same_word(game, before);
  EXPECT_TRUE(GameEngine::is_hint_shown(game.get_hints_status(), 2));
  // 12.5 seconds were played, but time is stored in whole seconds, so the resumed clock starts at
  // 12 and three more frames bring it to 15.
  EXPECT_FLOAT_EQ(game.get_elapsed_time(), 12);
  play(3);
  EXPECT_FLOAT_EQ(game.get_elapsed_time(), 15);
}

// Restarts straight after the guess, without going to the background, so the guess itself must
// have stored the pause, the score and the solved word. The clock stays at 7 until the next word
// is set.
TEST_F(ResumeTest, BetweenWordsWithTheSolvedWord) {
  engine().startGame();
  engine().openHint(1);
  play(7);
  engine().set_cur_word_guessed(false);
  Snapshot solved = snapshot(engine());
  restart();
  GameEngine& game = engine();
  EXPECT_TRUE(game.is_pause_between_words());
  EXPECT_EQ(game.get_score(), 1);
  expect_same_word(game, solved);
  play(30);
  EXPECT_FLOAT_EQ(game.get_elapsed_time(), 7);

  game.set_new_current_word();
  EXPECT_FALSE(game.is_pause_between_words());
  EXPECT_TRUE(game.has_word());
  EXPECT_NE(game.get_cur_word_descriptor().getID(), solved.word_id);
  EXPECT_TRUE(GameEngine::is_hint_shown(game.get_hints_status(), 0));
}

TEST_F(ResumeTest, Finished) {
  engine().startGame();
  play(GameEngine::kGameSeconds);
  ASSERT_TRUE(engine().isGameFinished());
  Snapshot last = snapshot(engine());
  restart();
  GameEngine& game = engine();
  EXPECT_TRUE(game.isGameStarted());
  EXPECT_TRUE(game.isGameFinished());
  expect_same_word(game, last);
  play(10);
  EXPECT_FLOAT_EQ(game.get_elapsed_time(), 6000);
  // The doubles live through the restart, so one score and one event in total prove that loading a
  // finished game does not report its end again.
  EXPECT_TRUE(services_.scores.size() == 1 && events("game_finished").size() == 1);
}

TEST_F(ResumeTest, NoGameYet) {
  GameEngine& game = engine();
  EXPECT_FALSE(game.isGameStarted());
  EXPECT_FALSE(game.has_word());
  play(10);
  EXPECT_EQ(game.get_elapsed_time(), 0);
}

// The score is stored and goes on from 3 to 4, but streaks and play time belong to one run. After
// the restart the next guess counts as the first of its streak, with 2 seconds of play and not 8.
TEST_F(ResumeTest, StreaksAndPlayTimeStartFromNothing) {
  engine().startGame();
  for (int word = 0; word < 3; ++word) {
    play(2);
    engine().set_cur_word_guessed(false);
    engine().set_new_current_word();
  }
  ASSERT_EQ(services_.checks.back().clean_streak, 3u);
  ASSERT_EQ(services_.checks.back().first_association_streak, 3u);
  restart();
  play(2);
  engine().set_cur_word_guessed(false);
  const auto& check = services_.checks.back();
  EXPECT_EQ(check.score, 4);
  EXPECT_EQ(check.clean_streak, 1u);
  EXPECT_EQ(check.first_association_streak, 1u);
  EXPECT_FLOAT_EQ(check.play_time, 2);
  EXPECT_FLOAT_EQ(check.word_time, 2);
}

// A stored word that is already marked as passed cannot be resumed. Loading must then choose
// another, store its ID and its new association state, and leave only the first association shown.
TEST_F(ResumeTest, LostStoredWordIsReplacedWithAFreshOne) {
  engine().startGame();
  engine().openHint(3);
  int lost = engine().get_cur_word_descriptor().getID();
  store().markWordPassed(lost);  // as a base upgrade or a crash mid-booking leaves it
  restart();
  GameEngine& game = engine();
  ASSERT_TRUE(game.has_word());
  EXPECT_NE(game.get_cur_word_descriptor().getID(), lost);
  EXPECT_EQ(store().getCurWord().first, game.get_cur_word_descriptor().getID());
  // The old word's opened association does not carry over.
  EXPECT_TRUE(GameEngine::is_hint_shown(game.get_hints_status(), 0));
  EXPECT_FALSE(GameEngine::is_hint_shown(game.get_hints_status(), 3));
  EXPECT_EQ(store().getWordsHintState(), static_cast<int>(game.get_hints_status()));
}

}  // namespace
