// The play screen's word cycle: showing a word or the pause screen, the
// paid helps, a complete word and its guessed animation.
#include <string>

#include "app/game_scene_manager.h"
#include "base/registry.h"
#include "game/game_engine.h"
#include "game/presents_kind.h"
#include "platform/actions/action_instant.h"
#include "platform/actions/delay_time.h"
#include "platform/actions/move_actions.h"
#include "platform/actions/sequence.h"
#include "play/play_effects.h"
#include "play/play_scene.h"
#include "storage/db.h"
#include "storage/store_guard.h"
#include "text/game_string_manager.h"
#include "ui/dialogs.h"

using platform::CallFunc;
using platform::DelayTime;
using platform::Vec2;

// The common gate for the helps and the blitz timers. Beside the engine's state it needs three
// flags of the screen down: a word just completed, a word being exchanged and a video running.
// Without an engine it answers false.
bool PlayScene::is_word_in_play() {
  GameEngine* engine = get_game_engine();
  return engine && engine->has_word() && !engine->is_pause_between_words() && !engine->isGameFinished() &&
         !word_guessed && !word_changing && !video_playing;
}

// The hint desk, the strip and the pad ask this before they react.
bool PlayScene::is_helps_time() { return is_word_in_play(); }

void PlayScene::show_crystals() {
  if (GameEngine* engine = get_game_engine()) play_head->update_crystalls(engine->get_crystalls_number());
}

void PlayScene::lay_out_word() {
  GameEngine* engine = get_game_engine();
  DB* db = get_db_manager();
  GameStringManager* strings = get_string_manager();
  // The stored letter map goes into the filling, and a changed one is written back, so that a word
  // shown again can get the same pad.
  std::u32string stored = guarded_or("getRandomLettersMapState", std::u32string(),
                                     [db] { return db->getRandomLettersMapState(); });
  std::u32string fresh;
  auto letters = strings->fillLettersSet(engine->get_cur_word(), stored, fresh);
  if (fresh != stored) guarded("updateRandomLettersMapState", [db, &fresh] { db->updateRandomLettersMapState(fresh); });
  // The pad gets its letters before the strip gets the word: the strip marks a key on the pad for
  // each held letter and needs the new keys for that.
  available_letters->set_letters(letters);
  std::string held = guarded_or("getLettersMapState", std::string(), [db] { return db->getLettersMapState(); });
  selected_letters->set_new_word(engine->get_cur_word(), held);
  selected_letters->setLocalZOrder(strip_z);
}

void PlayScene::show_cur_word_scene() {
  play_button->setVisible(false);
  alien_button->setVisible(false);
  hint_desk->update_with_game();
  hint_desk->setVisible(true);
  lay_out_word();
  available_letters->setVisible(true);
  // After a guessed word the pad has dropped out of place, perhaps with its move still running.
  // Both are undone here.
  available_letters->stopAllActions();
  available_letters->setPosition(pad_home);
  selected_letters->setVisible(true);
  show_crystals();
  DB* db = get_db_manager();
  // The pad was just filled anew, so a removal of letters already made for this word has to be
  // applied again.
  if (guarded_or("getDelLettersState", false, [db] { return db->getDelLettersState(); }))
    available_letters->disable_fake_letters();
  reset_freeze_state();
  // Lets is_word_in_play() hold again after the completed word.
  word_guessed = false;
}

void PlayScene::show_pause_scene() {
  play_button->setVisible(true);
  alien_button->setVisible(true);
  hint_desk->update_with_game();
  hint_desk->setVisible(false);
  lay_out_word();
  // Must follow lay_out_word(), which leaves question marks in the slots that are not held.
  selected_letters->show_real_word();
  available_letters->setVisible(false);
  show_crystals();
  reset_freeze_state();
}

void PlayScene::show_no_word() {
  // An empty or unreadable word base: no word timers, nothing to book.
  no_word_shown = true;
  cancel_blitz_mode();
  play_button->setVisible(false);
  alien_button->setVisible(false);
  hint_desk->setVisible(false);
  available_letters->setVisible(false);
  selected_letters->setVisible(false);
  GameStringManager* strings = get_string_manager();
  const char32_t* text = strings ? strings->get_localized_string(GE_STR_NO_WORDS, ge_cur_locale) : nullptr;
  // There is nothing to play here, so confirming the message leads back to the previous scene.
  platform::Node* message = show_dialog_ok(this, "error_icon.png", text, 0.7f, 6, [this] {
    close_all_dialogs();
    if (GameSceneManager* scenes = get_scene_manager()) scenes->SwitchSceneBack();
  });
  if (message) message->setName("no_word_message");
}

// Puts the desk the given number of its own widths from home and slides it back in one second. A
// positive number starts it at the right, a negative one at the left. Any running move is stopped
// first, as two would pull against each other.
void PlayScene::move_desk_in_from(float widths) {
  hint_desk->stopAllActions();
  float width = hint_desk->getBoundingBox().size.width;
  hint_desk->setPosition(hint_desk_home + Vec2(widths * width, 0));
  hint_desk->runAction(platform::MoveTo::create(1, hint_desk_home));
}

void PlayScene::move_desk_out() {
  float width = hint_desk->getBoundingBox().size.width;
  // A relative move, so the desk ends two widths right of wherever it stands at the call.
  hint_desk->runAction(platform::MoveBy::create(1, {2 * width, 0}));
}

void PlayScene::start_new_word() {
  reset_freeze_state();
  GameEngine* engine = get_game_engine();
  engine->set_new_current_word();
  // The engine can come back without a word; the layout below needs one.
  if (!engine->has_word()) {
    show_no_word();
    return;
  }
  show_cur_word_scene();
  hint_desk->set_rate_mode(false);
  move_desk_in_from(-2);
  play_effect(kTaskChangeSound);
  idle_time = 0;
  // Must come after show_cur_word_scene(): the blitz sets no timers unless is_word_in_play()
  // holds, and word_guessed is cleared there.
  start_blitz_mode();
}

void PlayScene::continue_play() {
  player_acted();
  GameEngine* engine = get_game_engine();
  // The first tap hides the play button through start_new_word(), so a quick second tap ends here
  // and skips no word.
  if (!play_button->isVisible() || !engine->is_pause_between_words() || engine->isGameFinished()) return;
  start_new_word();
}

void PlayScene::on_word_complete() {
  word_guessed = true;
  guessed_animation = true;
  // The blitz timers belong to the word.
  cancel_blitz_mode();
  // The strip reports the complete word before it sets its booking timer, so this is the count
  // before that booking. The animation counts up from it.
  int crystals = get_game_engine()->get_crystalls_number();
  // With either bonus the animation starts at once; otherwise the finished word stays in view for
  // kGuessedDelay.
  if (is_bonus_on(pk_no_pause) || is_bonus_on(pk_super_blitz)) {
    on_word_guessed(crystals);
  } else {
    scheduleOnce([this, crystals](float) { on_word_guessed(crystals); }, kGuessedDelay, "selected1");
  }
  idle_time = 0;
}

// Plays one hint's part of the count. Starting from 10 with all three counted, step 2 leads to 11;
// step 3 first fixes the display at 11 and leads to 12; step 4 fixes 12 and leads to 13. A hint
// that does not count adds nothing.
void PlayScene::guessed_step(int kind) {
  if (kind > 2) play_head->update_crystalls(crystals_before);
  if (hint_desk->count_crystall(kind)) {
    ++crystals_before;
    play_head->animate_crystall();
  }
}

void PlayScene::guessed_finished() {
  guessed_animation = false;
  play_button->setVisible(true);
  alien_button->setVisible(true);
  showNextStar();
  // start_new_word() hides the two buttons again, so with these bonuses the pause screen is passed
  // over.
  if (is_bonus_on(pk_no_pause) || is_bonus_on(pk_super_blitz)) start_new_word();
}

void PlayScene::on_word_guessed(int crystals) {
  reset_freeze_state();
  show_planets();
  DB* db = get_db_manager();
  // Read and write share one guarded call, so a failed read does not lead to a wrong count being
  // written.
  guarded("updateWordsCount", [db] { db->updateWordsCount(static_cast<unsigned>(db->getWordsCount() + 1)); });
  crystals_before = crystals;
  cancel_blitz_mode();
  float pad_drop = available_letters->getBoundingBox().size.height;
  // Timeline in seconds: 0.4 the pad drops and step 2 runs, 1.1 step 3, 1.8 step 4, 2.5 the
  // engine's own count replaces the animated one, 3.5 the desk is out and guessed_finished() runs.
  // The sequence belongs to the desk, so stopping the desk's actions before the end would drop
  // that last call.
  hint_desk->runAction(platform::Sequence::create(
      DelayTime::create(0.4f), CallFunc::create([this, pad_drop] {
        available_letters->runAction(platform::MoveBy::create(1, {0, -pad_drop}));
        guessed_step(2);
      }),
      DelayTime::create(0.7f), CallFunc::create([this] { guessed_step(3); }), DelayTime::create(0.7f),
      CallFunc::create([this] { guessed_step(4); }), DelayTime::create(0.7f), CallFunc::create([this] {
        show_crystals();
        play_effect(kTaskChangeSound);
      }),
      platform::MoveBy::create(1, {2 * hint_desk->getBoundingBox().size.width, 0}),
      CallFunc::create([this] { guessed_finished(); })));
}

// The tap counts as activity even if the help is refused. The dialog opens just when the engine
// allows the help and the strip has a letter left to open.
void PlayScene::open_letter_tapped() {
  player_acted();
  idle_time = 0;
  GameEngine* engine = get_game_engine();
  if (is_helps_time() && engine->is_available_open_letter() && selected_letters->has_letter_to_open())
    show_open_one_letter_dialog();
}

void PlayScene::remove_letters_tapped() {
  player_acted();
  idle_time = 0;
  GameEngine* engine = get_game_engine();
  // With nothing left to disable on the pad, no dialog is offered.
  if (is_helps_time() && engine->is_available_close_unused_letters() && available_letters->can_disable_letters())
    show_remove_unused_dialog();
}

void PlayScene::skip_word_tapped() {
  player_acted();
  idle_time = 0;
  if (is_helps_time() && get_game_engine()->is_avalable_skip_word()) show_skip_word_dialog();
}

void PlayScene::on_letter_chosen() {
  close_show_letter_square();
  play_effect(kHintUsedSound);
  player_acted();
  idle_time = 0;
}

void PlayScene::on_letter_openned(unsigned position) {
  selected_letters->holdLetter(position);
  DB* db = get_db_manager();
  std::string held = selected_letters->getHoldLettersMap();
  // Stored before the check below, which may already complete the word, so that the opened letter
  // is held when the word is laid out again.
  guarded("updateLettersMapState", [db, &held] { db->updateLettersMapState(held); });
  selected_letters->do_check_for_guessed_letter();
  show_crystals();
}

void PlayScene::on_remove_letters() {
  // The player's letters go back to the pad first; otherwise a fake one could stay in the strip
  // while its key is disabled.
  selected_letters->close_letter_and_following(0);
  available_letters->disable_fake_letters();
  DB* db = get_db_manager();
  // show_cur_word_scene() reads this to disable the letters again.
  guarded("updateDelLettersState", [db] { db->updateDelLettersState(true); });
  show_crystals();
}

void PlayScene::on_skip_word() {
  // The engine shows the next word already; the old one takes no input.
  word_changing = true;
  cancel_blitz_mode();
  move_desk_out();
  play_effect(kTaskChangeSound);
  // Slightly longer than the desk's one-second way out, so the new word appears after it has left.
  scheduleOnce([this](float dt) { return_hint_desk(dt); }, 1.1f, "return_hint_desk");
  show_crystals();
}

void PlayScene::return_hint_desk(float) {
  // Cleared first, because start_blitz_mode() below sets no timers while a word is being
  // exchanged. The engine is not asked for a word here; it moved on when the skip was made.
  word_changing = false;
  show_cur_word_scene();
  hint_desk->update_with_game();
  move_desk_in_from(-2);
  play_effect(kTaskChangeSound);
  start_blitz_mode();
}
