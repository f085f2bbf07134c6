/*
 * Writes a word list into a new SQLite database. writeWordBase has fill build the whole base in a
 * temporary file, then renames that over the target. Inside fill, the schema, the entries and the
 * version row share one transaction, and the helpers turn an unexpected SQLite result into an
 * exception that writeWordBase reports as text.
 */
#include "wordbase/word_base_writer.h"

#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "wordbase/utf8.h"

namespace wordbase {

namespace {

// `_id` is the primary key, so two entries with the same id make the insert, and with it the whole
// write, fail.
constexpr const char* kSchema =
    "CREATE TABLE word (_id INTEGER PRIMARY KEY, word TEXT NOT NULL,"
    " difficulty INTEGER NOT NULL, passed TEXT);"
    "CREATE TABLE definition (word_id INTEGER NOT NULL, definition TEXT NOT NULL);"
    "CREATE INDEX definition_word_id ON definition (word_id);"
    "CREATE TABLE settings (name TEXT, value TEXT);";

struct CloseDatabase {
  void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct FinalizeStatement {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Database = std::unique_ptr<sqlite3, CloseDatabase>;
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

// Failures inside one write travel as exceptions and end at writeWordBase.
void expect(sqlite3* db, int result, int wanted) {
  // The exception copies the message, which matters because unwinding then closes the connection
  // that owns it.
  if (result != wanted) throw std::runtime_error(sqlite3_errmsg(db));
}

Statement prepare(sqlite3* db, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  expect(db, sqlite3_prepare_v2(db, sql, -1, &statement, nullptr), SQLITE_OK);
  return Statement(statement);
}

void bindText(sqlite3* db, sqlite3_stmt* statement, int index, const std::string& text) {
  // SQLITE_TRANSIENT makes SQLite take its own copy; callers pass temporary strings that are gone
  // before the statement runs.
  expect(db, sqlite3_bind_text(statement, index, text.c_str(), -1, SQLITE_TRANSIENT), SQLITE_OK);
}

void runOnce(sqlite3* db, sqlite3_stmt* statement) {
  // These inserts return no rows, so a good step ends in SQLITE_DONE. The reset then lets
  // insertEntries run the same statement for the next entry.
  expect(db, sqlite3_step(statement), SQLITE_DONE);
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
}

void insertEntries(sqlite3* db, const std::vector<WordEntry>& entries) {
  auto word = prepare(db, "INSERT INTO word (_id, word, difficulty, passed) VALUES (?, ?, ?, '')");
  auto definition = prepare(db, "INSERT INTO definition (word_id, definition) VALUES (?, ?)");
  for (const auto& entry : entries) {
    sqlite3_bind_int(word.get(), 1, entry.id);
    bindText(db, word.get(), 2, encodeUtf8(entry.word));
    sqlite3_bind_int(word.get(), 3, entry.difficulty);
    runOnce(db, word.get());
    for (const auto& association : entry.associations) {
      sqlite3_bind_int(definition.get(), 1, entry.id);
      bindText(db, definition.get(), 2, encodeUtf8(association));
      runOnce(db, definition.get());
    }
  }
}

void fill(const std::string& path, const std::vector<WordEntry>& entries, int version) {
  sqlite3* raw = nullptr;
  int opened = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                               nullptr);
  // Owned before the result is checked, because SQLite usually hands back a handle even when
  // opening fails, and it must still be closed.
  Database db(raw);
  if (!raw) throw std::runtime_error("out of memory");
  expect(raw, opened, SQLITE_OK);
  // Without an explicit transaction each insert would commit on its own, which is far slower.
  expect(raw, sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr), SQLITE_OK);
  expect(raw, sqlite3_exec(raw, kSchema, nullptr, nullptr, nullptr), SQLITE_OK);
  insertEntries(raw, entries);
  auto setting = prepare(raw, "INSERT INTO settings (name, value) VALUES ('version', ?)");
  bindText(raw, setting.get(), 1, std::to_string(version));
  runOnce(raw, setting.get());
  // sqlite3_close refuses with SQLITE_BUSY while a statement is still alive, so this one goes
  // first.
  setting.reset();
  expect(raw, sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
  // Closed by hand because the deleter would drop the result; release() keeps it from closing the
  // handle a second time.
  expect(raw, sqlite3_close(db.release()), SQLITE_OK);
}

}  // namespace

bool writeWordBase(const std::vector<WordEntry>& entries, const std::string& path, int version,
                   std::string& error) {
  namespace fs = std::filesystem;
  const std::string temporary = path + ".tmp";
  std::error_code ignored;
  try {
    // A leftover from an interrupted run would already hold the tables and make the schema fail. A
    // missing file is no error here.
    fs::remove(temporary);
    fill(temporary, entries, version);
    fs::rename(temporary, path);
    return true;
  } catch (const std::exception& e) {
    error = path + ": " + e.what();
  }
  // The overload with an error code does not throw, so a failed cleanup leaves the first error as
  // the one reported.
  fs::remove(temporary, ignored);
  return false;
}

}  // namespace wordbase
