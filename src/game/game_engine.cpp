// The life cycle of a game: create, load, start, the clock and the end.
#include "game/game_engine.h"

#include <algorithm>

#include "managers/game_log_manager.h"
#include "managers/game_sound_manager.h"
#include "base/registry.h"
#include "game/engine_services.h"
#include "platform/base/create.h"
#include "game/engine_store.h"
#include "storage/sql_exceptions.h"

GameEngine* GameEngine::create() { return platform::createAndInit<GameEngine>(); }

// The handler set in init captures this engine, so it must not stay behind when the engine goes.
GameEngine::~GameEngine() { EngineServices::current().set_on_reward_received_handler(nullptr); }

DB* GameEngine::store() { return get_db_manager(); }

bool GameEngine::init() {
  // Tested before anything is registered. load relies on this result, as it calls the store
  // without a check.
  if (!store()) {
    game_log("GameEngine: no store, the game cannot be kept");
    return false;
  }
  // The reported amount is the plug-in's business; a video always pays the same.
  EngineServices::current().set_on_reward_received_handler([this](double) {
    add_crystalls(kRewardCrystals);
    if (on_reward) on_reward();
  });
  return true;
}

// Also runs on a change of language, so the words drawn from the other base are dropped first. The
// stored state is read before the test of game_started, which decides whether there is a word to
// restore.
void GameEngine::load() {
  words_pool.clear();
  next_words.clear();
  store()->loadWordsBase();
  read_stored_game();
  word_time = 0;
  first_hint_streak = 0;
  clean_words_streak = 0;
  final_time_signalled = false;
  // The helps were bought for the word held before, maybe in the other language.
  letter_openned_in_word = false;
  unused_closed_in_word = false;
  if (!game_started) {
    cur_word = WordDescriptor();
    return;
  }
  try {
    restore_current_word();
  } catch (const SqlDatabaseException& error) {
    lose_words_base(error);
  }
}

// Each value has its own guard: a read that fails yields its fallback and leaves the other values
// as stored.
void GameEngine::read_stored_game() {
  game_started = stored("getStartedGameState", &DB::getStartedGameState, false);
  game_finished = stored("getFinishedGameState", &DB::getFinishedGameState, false);
  finishes_count = stored("getFinishesCountState", &DB::getFinishesCountState, 0);
  only_simple_words = stored("getOnlySimpleWordsState", &DB::getOnlySimpleWordsState, true);
  crystalls_presented_num = stored("getCrystallsPresentedNum", &DB::getCrystallsPresentedNum, 0);
  crystalls_amount = stored("getCrystallsAmount", &DB::getCrystallsAmount, 0);
  score = stored("getPassedWordsState", &DB::getPassedWordsState, 0);
  pause_between_words = stored("getPauseModeState", &DB::getPauseModeState, false);
  elapsed_time = static_cast<float>(stored("getTimeState", &DB::getTimeState, 0));
  // Matches the clock just read, so nothing is written until the next whole second. A game stored
  // at 125 is written again at 126.
  stored_seconds = static_cast<int>(elapsed_time);
  hints_status = static_cast<unsigned>(stored("getWordsHintState", &DB::getWordsHintState, 0));
  add_time_description_count = stored("getAddTimeDescriptionCount", &DB::getAddTimeDescriptionCount, 0);
  add_time_used = stored("getAddTimeUsedState", &DB::getAddTimeUsedState, false);
}

void GameEngine::startGame() {
  save("eraseCurrentGame", &DB::eraseCurrentGame);
  game_started = true;
  save("updateStartedGameState", &DB::updateStartedGameState, true);
  game_finished = false;
  save("updateFinishedGameState", &DB::updateFinishedGameState, false);
  elapsed_time = 0;
  // No clock value gives -1, so store_clock is sure to write the 0 of the new game.
  stored_seconds = -1;
  store_clock();
  first_hint_streak = 0;
  clean_words_streak = 0;
  add_time_used = false;
  save("updateAddTimeUsedState", &DB::updateAddTimeUsedState, false);
  pause_between_words = false;
  save("updatePauseModeState", &DB::updatePauseModeState, false);
  score = 0;
  save("updatePassedWordsState", &DB::updatePassedWordsState, 0);
  final_time_signalled = false;
  // Comes last, when the game counts as started, the pause is off and the score is 0.
  set_new_current_word();
}

void GameEngine::step(float dt) {
  // Without a word there is nothing to play, so no time is used up.
  if (!game_started || game_finished || !has_word()) return;
  if (!pause_between_words) {
    elapsed_time += dt;
    word_time += dt;
    run_play_time += dt;
    store_clock();
    present_crystalls();
  }
  // A frame that reaches 6000 ends the game and skips the final-phase sound. A loaded clock
  // already at the limit ends it on the first step that has a word.
  if (elapsed_time >= kGameSeconds) {
    finish_game();
  } else if (is_final_time() && !final_time_signalled) {
    // Stays set when add_seconds takes the clock back below the final phase, so the sound is not
    // repeated.
    final_time_signalled = true;
    if (GameSoundManager* sound = get_sound_manager()) sound->playSoundEffect(kFinalPhaseSound);
  }
}

// Runs once per game, because step returns early as soon as game_finished is set. A failed save
// does not stop the end of the game: the flags in memory are set before each write.
void GameEngine::finish_game() {
  game_finished = true;
  save("updateFinishedGameState", &DB::updateFinishedGameState, true);
  ++finishes_count;
  save("updateFinishesCountState", &DB::updateFinishesCountState, finishes_count);
  store_clock();
  word_time = 0;
  EngineServices& services = EngineServices::current();
  services.submit_score(get_score());
  services.check_for_achievement(false, score, word_time, run_play_time, false, false, clean_words_streak,
                                 first_hint_streak);
  if (GameLogManager* log = get_log_manager()) {
    log->LogEvent("game_finished", {{"score", LogManager::number(score)},
                                    {"finishes_count", LogManager::number(finishes_count)},
                                    {"crystall_num", LogManager::number(crystalls_amount)}});
  }
}

// With 100 seconds played, giving back 300 leads to -200 and so to 1; giving back exactly 100
// leaves 0.
void GameEngine::add_seconds(int n) {
  elapsed_time -= static_cast<float>(n);
  if (elapsed_time < 0) elapsed_time = 1;
  store_clock();
}

// Every change of whole seconds is written at once, so a kill loses at most
// the second under way; within a second nothing is written again.
void GameEngine::store_clock() {
  // The fraction is cut off, so 12.9 is stored as 12 and a restart resumes up to a second earlier.
  int seconds = static_cast<int>(elapsed_time);
  if (seconds == stored_seconds) return;
  stored_seconds = seconds;
  save("updateTimeState", &DB::updateTimeState, seconds);
}

GameEngine::back_grounds GameEngine::get_cur_background() {
  if (elapsed_time < 0) return GE_BG_1;
  // In double, so that 4200 s is exactly the seventh tenth.
  int tenth = static_cast<int>(static_cast<double>(elapsed_time) * 10.0 / kGameSeconds);
  // At 4200 seconds the tenth is 7, which is GE_BG_8. At 6000 it would be 10, one past the last
  // background, so it is capped at GE_BG_10.
  return static_cast<back_grounds>(std::min(tenth, static_cast<int>(GE_BG_10)));
}

void GameEngine::increase_show_add_time_description_coount() {
  ++add_time_description_count;
  save("updateAddTimeDescriptionCount", &DB::updateAddTimeDescriptionCount, add_time_description_count);
}

void GameEngine::set_add_time_used() {
  add_time_used = true;
  save("updateAddTimeUsedState", &DB::updateAddTimeUsedState, true);
}

void GameEngine::on_enter_background() {
  // The store is tested here because this can be called when it does not exist.
  if (store()) store_clock();
}

// The language is switched before load, which reads the game and the words of the current
// language.
void GameEngine::change_locale(GameLocales locale) {
  ge_cur_locale = locale;
  save("updateLocaleState", &DB::updateLocaleState, locale);
  load();
}

void GameEngine::log_event(const char* name) {
  if (GameLogManager* log = get_log_manager()) log->LogEvent(name);
}
