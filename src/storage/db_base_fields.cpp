// Typed access to name/value rows, and the enciphered form of ints.
#include <climits>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "storage/db_base.h"
#include "storage/sql_bound.h"
#include "storage/sql_exceptions.h"
#include "text/string_manager.h"

namespace {

// Turns a null connection into the exception type the SQL layer throws, so callers have one error
// path. change_settings calls this before it touches kept_, so a change made while the settings
// connection is closed throws and is not kept.
SqlDatabase& open_connection(SqlDatabase* db) {
  if (!db) throw SqlDatabaseException("Assertion failed: mpDB != NULL");
  return *db;
}

// Table names are the game's own constants; quoting keeps them identifiers.
std::string with_table(const char* format, const char* table) { return SqlDatabase::sqlFormat(format, table); }

// The leading decimal integer of the text, 0 when there is none.
int leading_int(const std::string& text) {
  // strtoll itself stops at the limits of long long, so a number of any length still reaches the
  // clamps below: "99999999999" reads as 2147483647.
  long long value = std::strtoll(text.c_str(), nullptr, 10);
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

// One UPDATE, and an INSERT only when no row was there: the same rows as
// looking the key up first, with one statement less on every write.
void write_row(SqlDatabase& connection, const char* table, const std::string& name,
               const std::optional<std::string>& value) {
  if (!value) {
    run_bound(connection, with_table("DELETE FROM \"%w\" WHERE name = ? ", table).c_str(), name);
    return;
  }
  std::string update = with_table("UPDATE \"%w\" SET value = ? WHERE name = ?", table);
  run_bound(connection, update.c_str(), *value, name);
  // SQLite counts a matched row as changed even when it already held the same value, so writing an
  // equal value again does not insert a second row.
  if (connection.numberOfRowsChanged() > 0) return;
  std::string insert = with_table("INSERT INTO \"%w\" (name, value) VALUES (?, ?)", table);
  run_bound(connection, insert.c_str(), name, *value);
}

// Swallows its own failure so that the exception that caused the rollback is the one
// change_settings rethrows.
void roll_back(SqlDatabase& connection) {
  try {
    connection.sqlExecute("ROLLBACK TRANSACTION;");
  } catch (const SqlDatabaseException&) {
    // SQLite already ended the transaction (it does on a full disk).
  }
}

}  // namespace

int DB_Base::length_of_locale_prefix(const std::string& name) {
  for (GameLocales locale : get_all_locales()) {
    std::string locale_name = get_locale_name(locale);
    // The size test comes first so that the index of '_' lies inside the name. "en_word_id" gives
    // 2; "english" gives 0, since its third character is 'g'.
    if (name.size() > locale_name.size() && name[locale_name.size()] == '_' &&
        name.compare(0, locale_name.size(), locale_name) == 0) {
      return static_cast<int>(locale_name.size());
    }
  }
  return 0;
}

std::string DB_Base::encipher(const std::string& name, int value) const {
  uint32_t words[2] = {static_cast<uint32_t>(value), 0};
  // For "en_word_id" the tag is the bytes "en_w"; a name shorter than four characters leaves the
  // remaining bytes 0.
  if (length_of_locale_prefix(name) > 0) std::memcpy(&words[1], name.data(), std::min<size_t>(4, name.size()));
  std::string text;
  StringManager::encrypt(words, 2, text, key_);
  return text;
}

int DB_Base::decipher(const std::string& name, const std::string& text, int mismatch) const {
  uint32_t words[2] = {0, 0};
  StringManager::decrypt(std::string_view(text).substr(0, 16), 2, words, key_);
  if (length_of_locale_prefix(name) > 0) {
    char tag[4];
    std::memcpy(tag, &words[1], sizeof tag);
    // A value enciphered under a "ru_" name and read under an "en_" name fails here, as 'r' is not
    // 'e'. Names without a locale prefix skip the test.
    if (tag[0] != name[0] || tag[1] != name[1]) return mismatch;
  }
  return static_cast<int>(words[0]);
}

// The connection must match as well as the table name: the install check reads a table of the same
// name through connections of its own, and those reads must come from the file, not from kept_.
bool DB_Base::is_settings_table(SqlDatabase* db, const char* table) const {
  return db && db == settings_db_.get() && std::strcmp(table, kSettingsTable) == 0;
}

std::string DB_Base::getStringField(SqlDatabase* db, const char* table, const std::string& name) {
  if (is_settings_table(db, table)) {
    auto kept = kept_.find(name);
    // A kept removal reads as "", just like a missing row, so getIntField then gives the caller's
    // default.
    if (kept != kept_.end()) return kept->second.value_or(std::string());
  }
  std::string sql = with_table("SELECT value FROM \"%w\" WHERE name = ?", table);
  SqlStatement query = run_bound(open_connection(db), sql.c_str(), name);
  return query.eof() ? std::string() : query.currentRow().getStringField(0, "");
}

void DB_Base::updateStringField(SqlDatabase* db, const char* table, const std::string& name, const std::string& value) {
  if (is_settings_table(db, table)) {
    change_settings({{name, value}});
    return;
  }
  write_row(open_connection(db), table, name, value);
}

// Merges the changes into kept_ first and then writes the whole map, so the newest value of a name
// wins. An empty list just retries what is kept, as the destructor does.
void DB_Base::change_settings(const std::vector<SettingChange>& changes) {
  SqlDatabase& connection = open_connection(settings_db_.get());
  for (const auto& [name, value] : changes) kept_[name] = value;
  // Counts the merged map, not the changes passed in: one new change on top of one kept row makes
  // two, which must succeed or fail together.
  bool transaction = kept_.size() > 1;
  try {
    if (transaction) connection.sqlExecute("BEGIN TRANSACTION;");
    for (const auto& [name, value] : kept_) write_row(connection, kSettingsTable, name, value);
    if (transaction) connection.sqlExecute("COMMIT TRANSACTION;");
    // Reached only once the write has gone through; a failed COMMIT leaves the entries for the
    // catch block to sort out.
    kept_.clear();
  } catch (const SqlDatabaseException& e) {
    if (transaction) roll_back(connection);
    // A refusal of the rows themselves (a constraint) would refuse every
    // later write with them: only what the disk refused is kept.
    if (!e.is_disk_refusal()) {
      for (const auto& change : changes) kept_.erase(change.first);
    }
    throw;
  }
}

int DB_Base::getIntField(SqlDatabase* db, const char* table, const std::string& name, int def, bool enciphered,
                         int mismatch) {
  std::string text = getStringField(db, table, name);
  // A missing row and a blank value both give the default, while a stored "0" is a real value and
  // gives 0.
  if (text.empty()) return def;
  return enciphered ? decipher(name, text, mismatch) : leading_int(text);
}

void DB_Base::updateIntField(SqlDatabase* db, const char* table, const std::string& name, int value, bool enciphered) {
  updateStringField(db, table, name, enciphered ? encipher(name, value) : std::to_string(value));
}

bool DB_Base::getBoolField(SqlDatabase* db, const char* table, const std::string& name, bool def, bool enciphered,
                           bool mismatch) {
  return getIntField(db, table, name, def, enciphered, mismatch) != 0;
}

void DB_Base::updateBoolField(SqlDatabase* db, const char* table, const std::string& name, bool value,
                              bool enciphered) {
  updateIntField(db, table, name, value ? 1 : 0, enciphered);
}
