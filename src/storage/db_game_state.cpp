// The running game of each language and the shared game values.
#include <cstdlib>

#include "base/registry.h"
#include "storage/db.h"
#include "storage/sql_exceptions.h"
#include "text/wide_text.h"

namespace fields = stored_fields;

namespace {

// The keys of one game, removed when the next game starts.
constexpr const StoredField* kGameKeys[] = {
    &fields::WordsHintState,        &fields::TimeState,  &fields::PassedWordsState, &fields::PauseModeState,
    &fields::FinishedGameState,     &fields::CurWord,    &fields::DelLettersState,  &fields::LettersMapState,
    &fields::RandomLettersMapState, &fields::StarsTimes, &fields::AddTimeUsedState};

// The keys of the current word, removed when the next word is set.
constexpr const StoredField* kWordKeys[] = {&fields::WordsHintState,  &fields::DelLettersState,
                                            &fields::PauseModeState,  &fields::CurWord,
                                            &fields::LettersMapState, &fields::RandomLettersMapState};

// The cap counts UTF-32 code points, not stored bytes; in UTF-8 each may take up to four bytes.
constexpr size_t kMaxFillerLetters = 256;

// Taking the key array by reference keeps its length N, so one function serves both lists. Each
// key is paired with an empty optional, which stands for its removal, and the whole list goes to
// change_settings in one call.
template <size_t N>
std::vector<DB_Base::SettingChange> removals(const StoredField* const (&keys)[N]) {
  std::vector<DB_Base::SettingChange> changes;
  for (const StoredField* key : keys) changes.emplace_back(DB_Base::key_of(*key), std::nullopt);
  return changes;
}

}  // namespace

// Fixes the class argument to DB, so that the field list can use a macro that takes only the
// arguments of a field.
#define STARLOOM_DEFINE_GAME_ACCESSORS(...) STARLOOM_DEFINE_ACCESSORS(DB, __VA_ARGS__)
STARLOOM_GAME_FIELDS(STARLOOM_DEFINE_GAME_ACCESSORS)

void DB::getCountHistoryState(std::vector<int>& history) {
  history.clear();
  std::string text = read_field<std::string>(fields::CountHistoryState);
  // Empty parts are skipped: "3::7:" gives 3 and 7. When start equals the size, find returns npos,
  // end becomes the size, nothing is added, and start moves one past the size, which ends the
  // loop. atoi turns a part without leading digits into 0.
  for (size_t start = 0; start <= text.size();) {
    size_t end = text.find(':', start);
    if (end == std::string::npos) end = text.size();
    if (end > start) history.push_back(std::atoi(text.substr(start, end - start).c_str()));
    start = end + 1;
  }
}

void DB::addCountHistoryState(int value) {
  std::string text = read_field<std::string>(fields::CountHistoryState);
  // The separator goes only between values: adding 5 to an empty text stores "5", and adding 7
  // then stores "5:7".
  if (!text.empty() && text.back() != ':') text += ':';
  write_field(fields::CountHistoryState, text + std::to_string(value));
}

// A database failure is logged here and goes no further, so the caller can carry on;
// eraseCurWordState has no such catch and lets it through.
void DB::eraseCurrentGame() {
  if (!settings_connection()) return;
  try {
    change_settings(removals(kGameKeys));
  } catch (const SqlDatabaseException& e) {
    game_log(std::string("removing the previous game failed (") + e.what() + "); " +
             (e.is_disk_refusal() ? "it is removed once the disk takes writes again" : "the previous game is kept"));
  }
}

void DB::eraseCurWordState() {
  if (settings_connection()) change_settings(removals(kWordKeys));
}

// Stored text that does not convert from UTF-8 reads as no letters.
std::u32string DB::getRandomLettersMapState() {
  return utf8_to_wide(read_field<std::string>(fields::RandomLettersMapState)).value_or(std::u32string());
}

void DB::updateRandomLettersMapState(const std::u32string& letters) {
  // Cutting before the conversion drops whole letters and cannot split a UTF-8 sequence: of 300
  // letters, the first 256 are stored.
  std::u32string_view kept = std::u32string_view(letters).substr(0, kMaxFillerLetters);
  write_field(fields::RandomLettersMapState, wide_to_utf8(kept).value_or(std::string()));
}

// Each kind has its own key, the prefix followed by its decimal number, with 0 as the fallback
// value.
int DB::getGiftValue(unsigned kind) { return get_setting(fields::kGiftPrefix + std::to_string(kind), 0); }
void DB::updateGiftValue(unsigned kind, int value) { set_setting(fields::kGiftPrefix + std::to_string(kind), value); }

bool DB::getNeedAskForGDPRState() { return read_field<bool>(fields::NeedAskForGDPRState); }
// Takes no value because it can only clear the flag.
void DB::updateNeedAskForGDPRState() { write_field(fields::NeedAskForGDPRState, 0); }
