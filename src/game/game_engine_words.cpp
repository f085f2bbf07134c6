// Choosing words and booking the guessed ones.
#include <string>
#include <string_view>

#include "base/registry.h"
#include "game/engine_services.h"
#include "game/engine_store.h"
#include "game/game_engine.h"
#include "storage/sql_exceptions.h"
#include "text/game_string_manager.h"

// Moves words from words_pool, the ids not yet drawn, into next_words, a batch whose last entry is
// the word being played. take_showable_word loads that entry into cur_word and refills the batch
// when it runs out. A guessed word stays at the back during the pause that set_cur_word_guessed
// begins; set_new_current_word then removes it, draws the next and ends the pause. Simple mode
// changes which words a batch is drawn from.
void GameEngine::restore_current_word() {
  DB* db = store();
  WordEntry saved = db->getCurWord();
  // Between words the current word is the one just guessed, which the
  // store no longer reports as current. Its difficulty is not needed: the
  // next word drops it.
  if (saved.first == -1 && pause_between_words) saved = {db->getStoredWordId(), 0};
  if (saved.first != -1) {
    // Goes to the back, which is where take_showable_word looks first.
    next_words.push_back(saved);
  } else {
    db->getWordsIds(words_pool);
    if (!words_pool.empty()) move_element_into_new_vector(words_pool, 0, next_words);
  }
  // The stored word is still playable, so its saved associations and letters stay valid and must
  // not be erased.
  if (take_showable_word() && cur_word.getID() == saved.first) return;
  // Another word than the one stored: it must not inherit the old word's
  // associations and letters.
  save("eraseCurWordState", &DB::eraseCurWordState);
  if (has_word()) save("updateCurWord", &DB::updateCurWord, cur_word.getID());
  generateHintsStatus(cur_word.getTips());
  if (pause_between_words) save("updatePauseModeState", &DB::updatePauseModeState, true);
}

void GameEngine::set_new_current_word() {
  // Must come before the removal below: a switch drops the finished word itself and empties the
  // batch. In the opposite order it would drop a word not yet played.
  switch_simple_mode_if_due();
  if (!next_words.empty()) next_words.pop_back();
  save("eraseCurWordState", &DB::eraseCurWordState);
  bool drawn = false;
  try {
    drawn = take_showable_word();
  } catch (const SqlDatabaseException& error) {
    lose_words_base(error);
  }
  if (drawn) save("updateCurWord", &DB::updateCurWord, cur_word.getID());
  generateHintsStatus(cur_word.getTips());
  pause_between_words = false;
  save("updatePauseModeState", &DB::updatePauseModeState, false);
  word_time = 0;
  letter_openned_in_word = false;
  unused_closed_in_word = false;
}

void GameEngine::switch_simple_mode_if_due() {
  // The gap between the limits prevents flipping back and forth: a streak of 8 with 71 crystals
  // leaves simple mode, and only a fall to 39 brings it back. From a score of 100 on, simple mode
  // is left regardless and cannot return.
  bool leave = only_simple_words && ((good_words_streak >= 8 && crystalls_amount > 70) || score >= 100);
  bool back = !only_simple_words && score <= 99 && crystalls_amount <= 39;
  if (!leave && !back) return;
  // The finished word is not given back: it was played already.
  if (!next_words.empty()) next_words.pop_back();
  // Unplayed words return to the pool, so the next batch is drawn under the new mode.
  words_pool.insert(words_pool.end(), next_words.begin(), next_words.end());
  next_words.clear();
  only_simple_words = !only_simple_words;
  save("updateOnlySimpleWordsState", &DB::updateOnlySimpleWordsState, only_simple_words);
}

// An SqlDatabaseException from the store passes through: set_new_current_word catches it,
// restore_current_word lets it reach its own caller.
bool GameEngine::take_showable_word() {
  // Two refills at most: the first may bring only words that cannot be
  // shown (they are then marked passed), the second reopens the base.
  int refills = 0;
  for (;;) {
    if (next_words.empty()) {
      // Counts a refill only when the pool is empty too, so drawing another batch from leftover
      // ids does not use up the limit.
      if (words_pool.empty() && ++refills > 2) break;
      fillCurWordArray();
      if (next_words.empty()) break;
    }
    int id = next_words.back().first;
    cur_word = store()->getWordDescriptor(id);
    size_t length = std::u32string_view(cur_word.getWord()).size();
    if (!cur_word.isEmpty() && length <= GameStringManager::kPadLetters) return true;
    game_log("GameEngine: word " + std::to_string(id) + " skipped, the pad cannot show it (" +
             (cur_word.isEmpty() ? std::string("no text or no associations") : std::to_string(length) + " letters") +
             ")");
    store()->markWordPassed(id);
    next_words.pop_back();
  }
  cur_word = WordDescriptor();
  game_log("GameEngine: the words base has no word to play");
  return false;
}

void GameEngine::lose_words_base(const std::exception& error) {
  game_log(std::string("GameEngine: the words base cannot be read, no word to play (") + error.what() + ")");
  next_words.clear();
  cur_word = WordDescriptor();
}

// Draws up to kBatchSize words at random without repeating an entry. In simple mode the batch
// comes from entries of difficulty 1 alone, even if that makes it short; when there are none, it
// falls back to the whole pool.
void GameEngine::fillCurWordArray() {
  if (words_pool.empty()) store()->getWordsIds(words_pool);
  random_.seed_from_clock();
  WordList simple;
  if (only_simple_words) {
    WordList rest;
    for (const WordEntry& entry : words_pool) (entry.second == 1 ? simple : rest).push_back(entry);
    words_pool.swap(rest);
  }
  WordList& source = simple.empty() ? words_pool : simple;
  for (size_t drawn = 0; drawn < kBatchSize && !source.empty(); ++drawn)
    move_element_into_new_vector(source, random_.below(static_cast<unsigned>(source.size())), next_words);
  // Simple words that were not drawn go back, or they would be lost from the pool.
  words_pool.insert(words_pool.end(), simple.begin(), simple.end());
}

// Removes by swapping with the last entry, which avoids shifting the others but changes their
// order: taking index 1 from a, b, c, d leaves a, d, c.
void GameEngine::move_element_into_new_vector(WordList& source, size_t i, WordList& target) {
  if (i >= source.size()) return;
  std::swap(source[i], source.back());
  target.push_back(source.back());
  source.pop_back();
}

void GameEngine::set_cur_word_guessed(bool letters_taken_back) {
  if (!has_word()) return;
  if (pause_between_words || game_finished) {
    // A word is booked once, and never after the end.
    game_log(std::string("GameEngine: booking refused ") + (game_finished ? "after the end" : "between words"));
    return;
  }
  DB* db = store();
  // Set before the store is touched, so a second call for the same word is refused above.
  pause_between_words = true;
  ++score;
  try {
    db->markWordPassed(cur_word.getID());
  } catch (const SqlDatabaseException& error) {
    // The guess still counts; the word may only come again.
    game_log("GameEngine: word " + std::to_string(cur_word.getID()) + " not marked passed (" + error.what() + ")");
  }
  save("updatePassedWordsState", &DB::updatePassedWordsState, score);
  save("updatePauseModeState", &DB::updatePauseModeState, true);
  store_clock();
  unsigned closed = closed_further_associations();
  // One crystal for each association left closed, so 0 to 3 a word.
  add_crystalls(closed);
  update_streaks(closed, letters_taken_back);
  bool only_first = !letter_openned_in_word && !unused_closed_in_word && closed == 3;
  bool all_hints = letter_openned_in_word && unused_closed_in_word && closed == 0;
  // Needs the streaks already updated for this word; word_time is still this word's, as it is
  // reset only with the next one.
  EngineServices::current().check_for_achievement(true, score, word_time, run_play_time, only_first, all_hints,
                                                  clean_words_streak, first_hint_streak);
}

// With 3 closed both association streaks grow; with 2 the good streak grows and the
// first-association one restarts; with 1 or 0 both go to zero.
void GameEngine::update_streaks(unsigned closed, bool letters_taken_back) {
  if (closed <= 1) {
    good_words_streak = 0;
    first_hint_streak = 0;
  } else {
    ++good_words_streak;
    first_hint_streak = closed == 3 ? first_hint_streak + 1 : 0;
  }
  clean_words_streak = letters_taken_back ? 0 : clean_words_streak + 1;
}
