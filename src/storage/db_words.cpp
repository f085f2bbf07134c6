// Drawing, reading and marking the words of the open word base.
#include "storage/db.h"
#include "storage/sql_bound.h"
#include "text/wide_text.h"

namespace {

// A word is open while its mark is NULL or empty, so clearing a mark to '' reopens the word just
// as well as NULL would.
const char* kOpenWords = "SELECT _id, difficulty FROM word WHERE ( passed is null OR passed = '' ) ";

// run_bound has already stepped to the first row, so the loop tests for the end before it
// advances; an empty result leaves the list empty.
void read_ids(SqlDatabase& db, DB::WordIds& ids) {
  ids.clear();
  for (SqlStatement rows = run_bound(db, kOpenWords); !rows.eof(); rows.nextRow()) {
    const auto& row = rows.currentRow();
    ids.emplace_back(row.getIntField("_id", 0), row.getIntField("difficulty", 0));
  }
}

std::u32string wide_or_empty(const std::string& utf8) { return utf8_to_wide(utf8).value_or(std::u32string()); }

// The query must name its column words_num, since the lookup by name throws for a name the result
// does not have.
int count_of(SqlDatabase& db, const char* sql) {
  SqlStatement count = run_bound(db, sql);
  return count.eof() ? 0 : count.currentRow().getIntField("words_num", 0);
}

}  // namespace

void DB::getWordsIds(WordIds& ids) {
  ids.clear();
  if (!words_db_) return;
  read_ids(*words_db_, ids);
  if (!ids.empty()) return;
  // With no open word left, every mark is cleared and the list is read again, so the words start
  // over. The result is then empty only if the table has no words.
  words_db_->sqlExecute("UPDATE word SET passed='' ");
  read_ids(*words_db_, ids);
}

// The descriptor is filled only when the word row exists and it has at least one definition row;
// otherwise the default one is returned. Definitions that are empty or do not convert are left out
// of the tips but still count as rows, so a word can come back with no tips. In either case the
// result replaces cached_word_.
WordDescriptor DB::getWordDescriptor(int id) {
  WordDescriptor found;
  if (words_db_) {
    SqlStatement word = run_bound(*words_db_, "SELECT word FROM word where _id = ? ", id);
    std::vector<std::u32string> tips;
    bool has_rows = false;
    SqlStatement rows = run_bound(*words_db_, "SELECT definition FROM definition where word_id = ? ", id);
    for (; !rows.eof(); rows.nextRow()) {
      has_rows = true;
      std::u32string tip = wide_or_empty(rows.currentRow().getStringField("definition", ""));
      if (!tip.empty()) tips.push_back(std::move(tip));
    }
    if (!word.eof() && has_rows) found.set(id, wide_or_empty(word.currentRow().getStringField("word", "")), tips);
  }
  cached_word_ = found;
  return found;
}

// The 'p' mark takes the word out of the open list and into the count that getWordsCount makes.
void DB::markWordPassed(int id) {
  if (words_db_) run_bound(*words_db_, "UPDATE word SET passed='p' WHERE _id = ?", id);
}

int DB::getAllWordsCount() { return words_db_ ? count_of(*words_db_, "SELECT count(*) AS words_num FROM word") : 0; }

int DB::getWordsCount() {
  int count = read_field<int>(stored_fields::WordsCount);
  // A stored -1 means not counted yet. With a word base open, the marks are counted once and the
  // result is stored for later calls. Without one the answer is 0 and nothing is stored, so a
  // later call can still count.
  if (count != -1 || !words_db_) return count == -1 ? 0 : count;
  count = count_of(*words_db_, "SELECT count(*) AS words_num FROM word WHERE passed='p'");
  updateWordsCount(static_cast<unsigned>(count));
  return count;
}

void DB::updateWordsCount(unsigned count) { write_field(stored_fields::WordsCount, static_cast<int>(count)); }

int DB::getStoredWordId() { return read_field<int>(stored_fields::CurWord); }

// The stored id counts only while its word is still open: one marked as passed, or absent from
// this base, gives {-1, -1}, the same as no stored id.
std::pair<int, int> DB::getCurWord() {
  int id = getStoredWordId();
  if (id == -1 || !words_db_) return {-1, -1};
  SqlStatement open = run_bound(
      *words_db_, "SELECT _id, difficulty FROM word WHERE ( passed is null OR passed = '' ) AND ( _id = ? ) ", id);
  if (open.eof()) return {-1, -1};
  return {open.currentRow().getIntField("_id", -1), open.currentRow().getIntField("difficulty", -1)};
}

void DB::updateCurWord(int id) { write_field(stored_fields::CurWord, id); }
