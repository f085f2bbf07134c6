// Drawing words, booking guessed ones, the simple-words mode, the two
// languages, and bases the engine cannot play from.
#include <algorithm>
#include <set>
#include <string>

#include "base/locales.h"
#include "engine_fixture.h"

namespace {

using WordsTest = EngineTest;

// Only the id is compared and the difficulty is ignored, so the same check serves the batch, the
// pool and the store's list of word ids.
bool in(const GameEngine::WordList& list, int id) {
  return std::any_of(list.begin(), list.end(), [id](const auto& e) { return e.first == id; });
}

// Booking closes the word and starts the pause, and the second call draws the next word. A test
// that looks at how the batch moves on needs both, in this order.
void guess_and_next(GameEngine& game) {
  game.set_cur_word_guessed(false);
  game.set_new_current_word();
}

// The pay is 3 minus the slots opened among 1 to 3: {1, 3} pays 1 and {1, 2, 3} pays nothing. Each
// pass starts a new game, which puts the score back to 0, so the booking reports a score of 1 in
// all four passes. A single opened slot is enough to make the first-association streak 0.
TEST_F(WordsTest, GuessedWordPaysForEveryFurtherAssociationLeftClosed) {
  struct Case {
    std::vector<int> opened;
    int paid;
    unsigned first_streak;
    bool no_hints;
  };
  const Case cases[] = {
      {{}, 3, 1, true},
      {{2}, 2, 0, false},
      {{1, 3}, 1, 0, false},
      {{1, 2, 3}, 0, 0, false},
  };
  for (const Case& c : cases) {
    GameEngine& game = engine();
    game.startGame();
    for (int slot : c.opened) game.openHint(slot);
    // Read after the hints are opened, so the difference below is the pay of the booking alone.
    int before = game.get_crystalls_number();
    int id = game.get_cur_word_descriptor().getID();
    game.set_cur_word_guessed(false);
    EXPECT_EQ(game.get_crystalls_number() - before, c.paid) << c.opened.size();
    // Balance, score and pause are already in the store when the booking returns; no later call is
    // needed to save them.
    EXPECT_EQ(store().getCrystallsAmount(), game.get_crystalls_number());
    EXPECT_EQ(store().getPassedWordsState(), 1);
    EXPECT_TRUE(store().getPauseModeState());
    EXPECT_NE(store().getCurWord().first, id);  // marked passed
    const auto& check = services_.checks.back();
    EXPECT_TRUE(check.guessed);
    EXPECT_EQ(check.score, 1);
    EXPECT_EQ(check.first_association_streak, c.first_streak);
    EXPECT_EQ(check.no_hints, c.no_hints);
    // False even for {1, 2, 3}: open associations alone do not count as all hints. The next test
    // gets true after it has also opened a letter and closed the unused ones.
    EXPECT_FALSE(check.all_hints);
  }
}

TEST_F(WordsTest, AllHintsAndTakenBackLetters) {
  GameEngine& game = engine();
  game.startGame();
  // These crystals pay for the letter and for closing the unused letters. The word then pays 0
  // because its associations are open, so the balance is empty when the second word starts.
  game.add_crystalls(45);
  game.open_letter(0);
  game.close_unused_letters();
  open_further_associations();
  game.set_cur_word_guessed(true);
  EXPECT_TRUE(services_.checks.back().all_hints);
  EXPECT_EQ(services_.checks.back().clean_streak, 0u);
  game.set_new_current_word();
  game.open_letter(0);  // no crystals left: refused, so this word counts as clean
  game.set_cur_word_guessed(false);
  // A refused help leaves no mark on the word, and the clean streak climbs to 1 from the 0 the
  // first word left.
  EXPECT_TRUE(services_.checks.back().no_hints);
  EXPECT_EQ(services_.checks.back().clean_streak, 1u);
}

TEST_F(WordsTest, BatchHoldsAtMostHundredSimpleWordsFirst) {
  GameEngine& game = engine();
  game.startGame();
  const auto& batch = game.get_next_words();
  ASSERT_EQ(batch.size(), GameEngine::kBatchSize);
  std::set<int> ids;
  for (const auto& [id, difficulty] : batch) {
    EXPECT_EQ(difficulty, 1);
    EXPECT_FALSE(in(game.get_words_pool(), id));
    ids.insert(id);
  }
  // The set drops duplicates, so equal sizes mean no word was drawn twice.
  EXPECT_EQ(ids.size(), batch.size());
  // The word in play stays in the batch as its last entry, so batch and pool together count the
  // whole base, the current word included.
  EXPECT_EQ(batch.size() + game.get_words_pool().size(), static_cast<size_t>(store().getAllWordsCount()));
  EXPECT_EQ(game.get_cur_word_descriptor().getID(), batch.back().first);
  EXPECT_EQ(store().getCurWord().first, batch.back().first);
}

TEST_F(WordsTest, SimpleWordsRunOutIntoTheRest) {
  ship_english(numbered_words(250, 50));  // 5 simple words
  GameEngine& game = engine();
  game.startGame();
  EXPECT_EQ(game.get_next_words().size(), 5u);
  for (int word = 0; word < 5; ++word) {
    EXPECT_EQ(game.get_next_words().back().second, 1);
    guess_and_next(game);
  }
  EXPECT_EQ(game.get_next_words().size(), GameEngine::kBatchSize);
  // Five of the 250 words are passed and 245 remain: 100 in the new batch and 145 in the pool.
  EXPECT_EQ(game.get_words_pool().size(), 145u);
}

// Element 1, {2, 1}, changes places with the last one, {4, 2}, and is then taken off the end.
// Nothing has to be shifted, but the source does not keep its order. An index past the end leaves
// both lists as they were.
TEST(MoveElement, SwapsWithTheLastAndMovesIt) {
  GameEngine::WordList source = {{1, 1}, {2, 1}, {3, 2}, {4, 2}};
  GameEngine::WordList target = {{9, 3}};
  GameEngine::move_element_into_new_vector(source, 1, target);
  EXPECT_EQ(source, (GameEngine::WordList{{1, 1}, {4, 2}, {3, 2}}));
  EXPECT_EQ(target, (GameEngine::WordList{{9, 3}, {2, 1}}));
  GameEngine::move_element_into_new_vector(source, 7, target);  // no such element
  EXPECT_EQ(source.size(), 3u);
  EXPECT_EQ(target.size(), 2u);
}

TEST_F(WordsTest, SimpleModeEndsAtHundredWordsAndComesBack) {
  ship_english(numbered_words(600, 3));
  // The game is started before the score is written, because starting one resets the score and
  // would wipe the 98. load() then makes the engine take the stored value.
  engine().startGame();
  store().updatePassedWordsState(98);
  engine().load();
  GameEngine& game = engine();
  guess_and_next(game);  // score 99: still simple
  EXPECT_TRUE(store().getOnlySimpleWordsState());
  EXPECT_EQ(game.get_next_words().back().second, 1);

  int finished = game.get_cur_word_descriptor().getID();
  // The word in play is still in the batch and is about to be passed, hence the minus one. Leaving
  // the simple mode refills the batch from the pool, and the total of the two must come out the
  // same.
  size_t undrawn = game.get_next_words().size() - 1 + game.get_words_pool().size();
  guess_and_next(game);  // score 100
  EXPECT_FALSE(store().getOnlySimpleWordsState());
  EXPECT_EQ(game.get_next_words().size(), GameEngine::kBatchSize);
  EXPECT_EQ(game.get_next_words().size() + game.get_words_pool().size(), undrawn);
  EXPECT_FALSE(in(game.get_next_words(), finished) || in(game.get_words_pool(), finished));
  bool harder = std::any_of(game.get_next_words().begin(), game.get_next_words().end(),
                            [](const auto& e) { return e.second != 1; });
  EXPECT_TRUE(harder);

  // A new game with few crystals goes back to the simple words at once.
  game.startGame();
  // The score is 0 again and the two guessed words paid 3 crystals each, so neither the word count
  // nor a rich balance keeps the simple mode off.
  EXPECT_TRUE(store().getOnlySimpleWordsState());
  for (const auto& entry : game.get_next_words()) EXPECT_EQ(entry.second, 1);
}

// The mode ends here after 7 + 1 + 8 = 16 words, far below the hundred of the test above, so it is
// the run of good words by a player with plenty of crystals that ends it.
TEST_F(WordsTest, SimpleModeEndsEarlyForAGoodRichPlayer) {
  ship_english(numbered_words(600, 2));
  GameEngine& game = engine();
  game.startGame();
  game.add_crystalls(100);
  for (int word = 0; word < 7; ++word) guess_and_next(game);
  // Two further associations opened: the run of good words starts again.
  game.openHint(1);
  game.openHint(2);
  guess_and_next(game);
  // The state is read before each guess: it still holds after seven good words in a row and is
  // gone after the eighth.
  for (int word = 0; word < 8; ++word) {
    EXPECT_TRUE(store().getOnlySimpleWordsState()) << word;
    guess_and_next(game);
  }
  EXPECT_FALSE(store().getOnlySimpleWordsState());
}

// Score, clock, word and hints are kept per language, while the crystals are common. Each side
// gets different numbers (score 1 against 2, 30 seconds against 5), so a value leaking from one
// language into the other would show.
TEST_F(WordsTest, EachLanguageKeepsItsOwnGame) {
  GameEngine& game = engine();
  game.startGame();
  play(30);
  guess_and_next(game);
  int english_word = game.get_cur_word_descriptor().getID();
  std::u32string english_text = game.get_cur_word();
  unsigned english_hints = game.get_hints_status();

  game.change_locale(GE_LOCALE_RU);
  // The argument differs from the expected value, so an answer that merely echoed it would fail.
  EXPECT_EQ(store().getLocaleState(GE_LOCALE_EN), GE_LOCALE_RU);
  EXPECT_FALSE(game.isGameStarted());
  game.startGame();
  play(5);
  guess_and_next(game);
  guess_and_next(game);
  EXPECT_EQ(game.get_score(), 2);
  std::u32string russian_text = game.get_cur_word();

  game.change_locale(GE_LOCALE_EN);
  EXPECT_EQ(game.get_score(), 1);
  EXPECT_FLOAT_EQ(game.get_elapsed_time(), 30);
  EXPECT_EQ(game.get_cur_word_descriptor().getID(), english_word);
  EXPECT_EQ(std::u32string(game.get_cur_word()), english_text);
  EXPECT_EQ(game.get_hints_status(), english_hints);
  // One English and two Russian words, each guessed with its further associations closed, at 3
  // crystals apiece.
  EXPECT_EQ(game.get_crystalls_number(), 9);  // shared by both languages

  game.change_locale(GE_LOCALE_RU);
  EXPECT_EQ(game.get_score(), 2);
  EXPECT_EQ(std::u32string(game.get_cur_word()), russian_text);
}

// Help is bought in the Russian game and the English word is booked after switching back. If the
// marks of used help belonged to the engine and not to the language's word, this booking would
// report hints.
TEST_F(WordsTest, HelpsBoughtForAWordStayWithIt) {
  GameEngine& game = engine();
  game.startGame();
  game.change_locale(GE_LOCALE_RU);
  game.startGame();
  game.add_crystalls(45);
  game.open_letter(0);
  game.close_unused_letters();
  game.change_locale(GE_LOCALE_EN);
  game.set_cur_word_guessed(false);
  EXPECT_TRUE(services_.checks.back().no_hints);  // the English word had no help
}

TEST_F(WordsTest, EmptyBaseLeavesTheEngineWithoutAWord) {
  ship_english({});
  GameEngine& game = engine();
  game.startGame();
  EXPECT_FALSE(game.has_word());
  EXPECT_EQ(std::u32string(game.get_cur_word()), U"");
  EXPECT_TRUE(game.get_next_words().empty());
  EXPECT_EQ(std::count_if(log_.begin(), log_.end(),
                          [](const std::string& l) { return l.find("no word to play") != std::string::npos; }),
            1);
  EXPECT_EQ(store().getCurWord().first, -1);

  // Without a word the calls below must change nothing. The 100 crystals could pay for help, so an
  // unchanged balance shows that none was charged; the clock stays at 0 although 60 seconds are
  // played, and no analytics event is sent.
  game.add_crystalls(100);
  play(60);
  game.skip_word();
  game.open_letter(0);
  game.close_unused_letters();
  game.set_cur_word_guessed(false);
  game.set_new_current_word();
  EXPECT_EQ(game.get_elapsed_time(), 0);
  EXPECT_EQ(game.get_crystalls_number(), 100);
  EXPECT_EQ(game.get_score(), 0);
  EXPECT_TRUE(kit_.callsStartingWith("analytics.event").empty());
  EXPECT_EQ(game.get_hint_value(0), U"");
  EXPECT_EQ(game.getOpennedAssociations(), U"");

  // A started game does not imply a word, also after a reload, so has_word() has to be asked
  // separately from isGameStarted().
  restart();
  EXPECT_TRUE(engine().isGameStarted());
  EXPECT_FALSE(engine().has_word());
  EXPECT_TRUE(engine().get_next_words().empty());
}

TEST_F(WordsTest, WordsThePadCannotShowAreSkipped) {
  ship_english({
      {1, "ABCDEFGHIJKLMNO", 1, {"A", "B", "C", "D"}},  // 15 letters
      {2, "BARE", 1, {}},                               // no associations: an empty word
      {3, "ABCDEFGHIJKLMN", 1, {"A", "B", "C", "D"}},   // 14 letters fit
  });
  GameEngine& game = engine();
  game.startGame();
  ASSERT_TRUE(game.has_word());
  EXPECT_EQ(game.get_cur_word_descriptor().getID(), 3);

  // Once the one playable word is guessed the base is played again.
  guess_and_next(game);
  ASSERT_TRUE(game.has_word());
  EXPECT_EQ(game.get_cur_word_descriptor().getID(), 3);
  // Each skip is logged with its reason: a letter count above the 14 that fit, or a missing text
  // or association list.
  EXPECT_TRUE(logged("word 1 skipped, the pad cannot show it (15 letters)"));
  EXPECT_TRUE(logged("word 2 skipped, the pad cannot show it (no text or no associations)"));
}

// One word has 16 letters and the other no text. Starting the base over, as the test above does,
// cannot help here, so the search has to stop and report that there is no word.
TEST_F(WordsTest, BaseOfOnlyUnshowableWordsEnds) {
  ship_english({{1, "ABCDEFGHIJKLMNOP", 1, {"A", "B", "C", "D"}}, {2, "", 2, {"A", "B", "C", "D"}}});
  engine().startGame();
  EXPECT_FALSE(engine().has_word());
  EXPECT_TRUE(logged("no word to play"));
}

// Skipping moves on to another word without booking this one: the score stays 0 and the id is
// still in the list the store fills, which a guessed word would have left.
TEST_F(WordsTest, SkippedWordIsNeitherScoredNorPassed) {
  GameEngine& game = engine();
  game.startGame();
  game.add_crystalls(5);
  int skipped = game.get_cur_word_descriptor().getID();
  game.skip_word();
  EXPECT_EQ(game.get_score(), 0);
  EXPECT_NE(game.get_cur_word_descriptor().getID(), skipped);
  DB::WordIds open;
  store().getWordsIds(open);
  EXPECT_TRUE(in(open, skipped));
}

}  // namespace
