// The running game of each language and the shared game values.
#include <cstdlib>

#include "base/registry.h"
#include "storage/db.h"
#include "storage/sql_bound.h"
#include "storage/sql_exceptions.h"
#include "text/wide_text.h"

namespace fields = stored_fields;

namespace {

// The keys of one game, removed when the next game starts.
constexpr const StoredField* kGameKeys[] = {
    &fields::WordsHintState, &fields::TimeState,          &fields::PassedWordsState, &fields::PauseModeState,
    &fields::FinishedGameState, &fields::CurWord,         &fields::DelLettersState,  &fields::LettersMapState,
    &fields::RandomLettersMapState, &fields::StarsTimes, &fields::AddTimeUsedState};

// The keys of the current word, removed when the next word is set.
constexpr const StoredField* kWordKeys[] = {&fields::WordsHintState, &fields::DelLettersState,
                                            &fields::PauseModeState, &fields::CurWord,
                                            &fields::LettersMapState, &fields::RandomLettersMapState};

constexpr size_t kMaxFillerLetters = 256;

}  // namespace

#define STARLOOM_DEFINE_GAME_ACCESSORS(...) STARLOOM_DEFINE_ACCESSORS(DB, __VA_ARGS__)
STARLOOM_GAME_FIELDS(STARLOOM_DEFINE_GAME_ACCESSORS)

void DB::getCountHistoryState(std::vector<int>& history) {
  history.clear();
  std::string text = read_field<std::string>(fields::CountHistoryState);
  for (size_t start = 0; start <= text.size();) {
    size_t end = text.find(':', start);
    if (end == std::string::npos) end = text.size();
    if (end > start) history.push_back(std::atoi(text.substr(start, end - start).c_str()));
    start = end + 1;
  }
}

void DB::addCountHistoryState(int value) {
  std::string text = read_field<std::string>(fields::CountHistoryState);
  if (!text.empty() && text.back() != ':') text += ':';
  write_field(fields::CountHistoryState, text + std::to_string(value));
}

void DB::eraseCurrentGame() {
  SqlDatabase* db = settings_connection();
  if (!db) return;
  try {
    db->sqlExecute("BEGIN TRANSACTION;");
    for (const StoredField* key : kGameKeys) run_bound(*db, "DELETE FROM settings WHERE name = ? ", key_of(*key));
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
  std::vector<std::string> keys;
  for (const StoredField* key : kWordKeys) keys.push_back(key_of(*key));
  run_bound(*db, "DELETE FROM settings WHERE name IN (?, ?, ?, ?, ?, ?) ", keys[0], keys[1], keys[2], keys[3], keys[4],
            keys[5]);
}

std::u32string DB::getRandomLettersMapState() {
  return utf8_to_wide(read_field<std::string>(fields::RandomLettersMapState)).value_or(std::u32string());
}

void DB::updateRandomLettersMapState(const std::u32string& letters) {
  std::u32string_view kept = std::u32string_view(letters).substr(0, kMaxFillerLetters);
  write_field(fields::RandomLettersMapState, wide_to_utf8(kept).value_or(std::string()));
}

int DB::getGiftValue(unsigned kind) { return get_setting(fields::kGiftPrefix + std::to_string(kind), 0); }
void DB::updateGiftValue(unsigned kind, int value) { set_setting(fields::kGiftPrefix + std::to_string(kind), value); }

bool DB::getNeedAskForGDPRState() { return read_field<bool>(fields::NeedAskForGDPRState); }
void DB::updateNeedAskForGDPRState() { write_field(fields::NeedAskForGDPRState, 0); }
