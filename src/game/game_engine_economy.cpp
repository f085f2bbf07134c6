// Crystals, the paid helps, presents, the rewarded video and cryptocoins.
#include <algorithm>
#include <climits>

#include "managers/game_log_manager.h"
#include "managers/game_sound_manager.h"
#include "base/registry.h"
#include "game/game_engine.h"
#include "game/engine_store.h"

// Keeps the crystal balance and spends it on the paid helps. Balance changes made here pass
// through set_crystalls, which clamps to 0..INT_MAX and stores the result: taking 10 from a
// balance of 3 leaves 0. Each paid help first checks that a word is in play and the help is
// available, then pays, changes the word's state, calls the optional callback and logs.
void GameEngine::set_crystalls(long long amount) {
  crystalls_amount = static_cast<int>(std::clamp<long long>(amount, 0, INT_MAX));
  save("updateCrystallsAmount", &DB::updateCrystallsAmount, crystalls_amount);
}

// Widened before the addition, so a sum past INT_MAX reaches the clamp instead of overflowing.
void GameEngine::add_crystalls(unsigned n) { set_crystalls(static_cast<long long>(crystalls_amount) + n); }

void GameEngine::substruct_crystalls_number(int n) { set_crystalls(static_cast<long long>(crystalls_amount) - n); }

void GameEngine::open_letter(unsigned position) {
  if (!is_word_in_play() || !is_available_open_letter()) return;
  set_crystalls(crystalls_amount - kOpenLetterPrice);
  // Read when the word is booked: it rules out the "first association only" result and is required
  // for the "all hints" one.
  letter_openned_in_word = true;
  if (on_letter_openned) on_letter_openned(position);
  log_event("letter_openned");
}

void GameEngine::skip_word() {
  if (!is_word_in_play() || !is_avalable_skip_word()) return;
  set_crystalls(crystalls_amount - kSkipWordPrice);
  // Runs after the payment, because the simple-words switch inside it looks at the reduced
  // balance.
  set_new_current_word();
  if (on_word_skipped) on_word_skipped();
  log_event("skip_word");
}

void GameEngine::close_unused_letters() {
  if (!is_word_in_play() || !is_available_close_unused_letters()) return;
  set_crystalls(crystalls_amount - kRemoveLettersPrice);
  unused_closed_in_word = true;
  if (on_unused_closed) on_unused_closed();
  log_event("letters_deleted");
}

void GameEngine::present_crystalls() {
  // Holds only with slots 1 to 3 all shown, since until then the player still has associations
  // left to open.
  bool stuck_and_poor = !pause_between_words && crystalls_presented_num < kMaxPresents &&
                        crystalls_amount < kOpenLetterPrice && score <= 49 && further_associations_shown();
  if (!stuck_and_poor) return;
  ++crystalls_presented_num;
  save("updateCrystallsPresentedNum", &DB::updateCrystallsPresentedNum, crystalls_presented_num);
  set_crystalls(static_cast<long long>(crystalls_amount) + kPresentCrystals);
  if (GameLogManager* log = get_log_manager())
    log->LogEvent("present", {{"number", LogManager::number(kPresentCrystals)}});
  if (on_present_crystalls) on_present_crystalls();
}

void GameEngine::on_gift_received(int kind) {
  if (GameSoundManager* sound = get_sound_manager()) sound->playSoundEffect(kGiftSound);
  if (on_gift) on_gift(kind);
}

// Not kept in memory: a failed read shows none, so nothing is spent.
unsigned GameEngine::get_geton_amnt() { return static_cast<unsigned>(stored("getGetonAmnt", &DB::getGetonAmnt, 0)); }

void GameEngine::decrease_geton_amnt(unsigned n) {
  unsigned amount = get_geton_amnt();
  // The subtraction is unsigned, so taking 3 from 2 would wrap to a huge number; too small an
  // amount is left unchanged.
  if (amount >= n) save("updateGetonAmnt", &DB::updateGetonAmnt, amount - n);
}
