// The running game of each language and the shared game values.
#include <cstdlib>

#include "base/registry.h"
#include "storage/db.h"
#include "storage/sql_bound.h"
#include "storage/sql_exceptions.h"
#include "text/wide_text.h"

namespace {

// The keys of one game, removed when the next game starts.
constexpr const char* kGameKeys[] = {"words_hint",      "words_hash", "install_key",        "pause_on_state",
                                     "game_finished",   "word_id",    "delete_letters",     "letters_map",
                                     "rnd_letters_map", "star_times", "add_time_used_state"};

constexpr int kTimeMismatch = 5970;
constexpr size_t kMaxFillerLetters = 256;

}  // namespace

int DB::getTimeState() { return get_setting(locale_key("words_hash"), 0, true, kTimeMismatch); }
void DB::updateTimeState(int seconds) { set_setting(locale_key("words_hash"), seconds, true); }

int DB::getPassedWordsState() { return get_setting(locale_key("install_key"), 0, true, 0); }
void DB::updatePassedWordsState(int words) { set_setting(locale_key("install_key"), words, true); }

int DB::getFinishesCountState() { return get_setting(locale_key("finishes_count"), 0); }
void DB::updateFinishesCountState(int count) { set_setting(locale_key("finishes_count"), count); }

void DB::getCountHistoryState(std::vector<int>& history) {
  history.clear();
  std::string text = get_text_setting(locale_key("count_history"));
  for (size_t start = 0; start <= text.size();) {
    size_t end = text.find(':', start);
    if (end == std::string::npos) end = text.size();
    if (end > start) history.push_back(std::atoi(text.substr(start, end - start).c_str()));
    start = end + 1;
  }
}

void DB::addCountHistoryState(int value) {
  std::string text = get_text_setting(locale_key("count_history"));
  if (!text.empty() && text.back() != ':') text += ':';
  set_text_setting(locale_key("count_history"), text + std::to_string(value));
}

int DB::getCrystallsAmount() { return get_setting("phone_model", 0, true, 0); }
void DB::updateCrystallsAmount(int crystals) { set_setting("phone_model", crystals, true); }

int DB::getWordsHintState() { return get_setting(locale_key("words_hint"), 0); }
void DB::updateWordsHintState(int state) { set_setting(locale_key("words_hint"), state); }

std::string DB::getCurDayNumber() { return get_text_setting(locale_key("day")); }
void DB::updateCurDayNumber(const char* day) { set_text_setting(locale_key("day"), day ? day : ""); }

std::string DB::getStarsTimes() { return get_text_setting(locale_key("star_times")); }
void DB::updateStarsTimes(const char* times) { set_text_setting(locale_key("star_times"), times ? times : ""); }

int DB::getCurDayScore() { return get_setting(locale_key("day_score"), 0); }
void DB::updateCurDayScore(int score) { set_setting(locale_key("day_score"), score); }

int DB::getCrystallsPresentedNum() { return get_setting("acn", 0); }
void DB::updateCrystallsPresentedNum(int count) { set_setting("acn", count); }

void DB::eraseCurrentGame() {
  SqlDatabase* db = settings_connection();
  if (!db) return;
  try {
    db->sqlExecute("BEGIN TRANSACTION;");
    for (const char* key : kGameKeys) run_bound(*db, "DELETE FROM settings WHERE name = ? ", locale_key(key));
    db->sqlExecute("COMMIT TRANSACTION;");
  } catch (const SqlDatabaseException& e) {
    game_log(std::string("the previous game is kept: removing it failed (") + e.what() + ")");
    try {
      db->sqlExecute("ROLLBACK TRANSACTION;");
    } catch (const SqlDatabaseException&) {
      // No transaction was open: nothing to undo.
    }
  }
}

void DB::eraseCurWordState() {
  SqlDatabase* db = settings_connection();
  if (!db) return;
  run_bound(*db, "DELETE FROM settings WHERE name IN (?, ?, ?, ?, ?, ?) ", locale_key("words_hint"),
            locale_key("delete_letters"), locale_key("pause_on_state"), locale_key("word_id"),
            locale_key("letters_map"), locale_key("rnd_letters_map"));
}

bool DB::getPauseModeState() { return get_setting(locale_key("pause_on_state"), 0) != 0; }
void DB::updatePauseModeState(bool paused) { set_setting(locale_key("pause_on_state"), paused); }

bool DB::getAddTimeUsedState() { return get_setting(locale_key("add_time_used_state"), 0) != 0; }
void DB::updateAddTimeUsedState(bool used) { set_setting(locale_key("add_time_used_state"), used); }

int DB::getAddTimeDescriptionCount() { return get_setting(locale_key("add_time_description_count"), 0); }
void DB::updateAddTimeDescriptionCount(int count) { set_setting(locale_key("add_time_description_count"), count); }

bool DB::getRateHintDescrState() { return get_setting(locale_key("rate_hint_descr_state"), 0) != 0; }
void DB::updateRateHintDescrState(bool state) { set_setting(locale_key("rate_hint_descr_state"), state); }

bool DB::getStartedGameState() { return get_setting(locale_key("game_started"), 0) != 0; }
void DB::updateStartedGameState(bool started) { set_setting(locale_key("game_started"), started); }

bool DB::getFinishedGameState() { return get_setting(locale_key("game_finished"), 0) != 0; }
void DB::updateFinishedGameState(bool finished) { set_setting(locale_key("game_finished"), finished); }

bool DB::getOnlySimpleWordsState() { return get_setting(locale_key("only_simple_words"), 1) != 0; }
void DB::updateOnlySimpleWordsState(bool only_simple) { set_setting(locale_key("only_simple_words"), only_simple); }

bool DB::getDelLettersState() { return get_setting(locale_key("delete_letters"), 0) != 0; }
void DB::updateDelLettersState(bool deleted) { set_setting(locale_key("delete_letters"), deleted); }

std::string DB::getLettersMapState() { return get_text_setting(locale_key("letters_map")); }
void DB::updateLettersMapState(const std::string& map) { set_text_setting(locale_key("letters_map"), map); }

std::u32string DB::getRandomLettersMapState() {
  return utf8_to_wide(get_text_setting(locale_key("rnd_letters_map"))).value_or(std::u32string());
}

void DB::updateRandomLettersMapState(const std::u32string& letters) {
  std::u32string_view kept = std::u32string_view(letters).substr(0, kMaxFillerLetters);
  set_text_setting(locale_key("rnd_letters_map"), wide_to_utf8(kept).value_or(std::string()));
}

int DB::getAskForWatchingNumber() { return get_setting("afwn", 0); }
void DB::updateAskForWatchingNumber(unsigned count) { set_setting("afwn", static_cast<int>(count)); }

int DB::getLayoutIdx() { return get_setting("layout_idx", 4); }
void DB::updateLayoutIdx(int index) { set_setting("layout_idx", index); }

int DB::getGetonAmnt() { return get_setting("gtnmnt", 15, true, 0); }
void DB::updateGetonAmnt(unsigned amount) { set_setting("gtnmnt", static_cast<int>(amount), true); }

int DB::getGiftValue(unsigned kind) { return get_setting("herog_" + std::to_string(kind), 0); }
void DB::updateGiftValue(unsigned kind, int value) { set_setting("herog_" + std::to_string(kind), value); }

bool DB::getNeedAskForGDPRState() { return get_setting("need_gdpr_qtn", 1) != 0; }
void DB::updateNeedAskForGDPRState() { set_setting("need_gdpr_qtn", 0); }

bool DB::getPersonalADAllowedState() { return get_setting("personal_ad_allowed", 0) != 0; }
void DB::updatePersonalADAllowedState(bool allowed) { set_setting("personal_ad_allowed", allowed); }
