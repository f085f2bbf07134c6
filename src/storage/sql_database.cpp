/*
 * Opens one SQLite connection, runs SQL on it and closes it. Formatted SQL goes through SQLite's
 * printf and then either to sqlite3_exec, which takes several statements, or to compileFirst,
 * which accepts one and returns it as an owning SqlStatement. Work on the connection gets its
 * handle from checkedDB, so using a closed one throws. Statements must be destroyed before close()
 * can succeed.
 */
#include "storage/sql_database.h"

#include <sqlite3.h>

#include <cstdarg>
#include <memory>

#include "platform/resources/stored_changes.h"
#include "storage/sql_exceptions.h"

namespace {

// Text from sqlite3_vmprintf comes from SQLite's own allocator and has to go back through
// sqlite3_free.
struct SqliteFree {
  void operator()(char* text) const { sqlite3_free(text); }
};
using SqliteText = std::unique_ptr<char, SqliteFree>;

// Formats with SQLite's printf; the caller ends `args` before the check throws.
SqliteText formatted(const char* format, va_list args) { return SqliteText(sqlite3_vmprintf(format, args)); }

// A null text means that SQLite could not allocate or format it. The returned pointer is valid
// only as long as `text` lives.
const char* required(const SqliteText& text) {
  if (!text) throw SqlDatabaseException("Unable to apply format to SQL string");
  return text.get();
}

}  // namespace

SqlDatabase::SqlDatabase(const std::string& path, bool exclusive_wal) {
  // The header used for building and the library loaded at run time must be the same release, or
  // the constants and calls used here might not match it.
  if (sqlite3_libversion_number() != SQLITE_VERSION_NUMBER) {
    throw SqlDatabaseException("Assertion failed: sqlite3_libversion_number()==SQLITE_VERSION_NUMBER");
  }
  if (int rc = sqlite3_open(path.c_str(), &mpDB); rc != SQLITE_OK) {
    sqlite3_close(mpDB);  // the library hands out a handle even when opening fails
    mpDB = nullptr;
    // The mask keeps the primary code in the low byte: an extended 266 becomes 10, SQLITE_IOERR.
    throw SqlDatabaseException("Unable to open/create database file.", rc & 0xFF);
  }
  setBusyTimeout(mnBusyTimeoutMs);
  // Every commit, explicit or not, tells the platform (the browser copies the files after one).
  sqlite3_commit_hook(mpDB, [](void*) { platform::StoredChanges::note(); return 0; }, nullptr);
  // The locking mode comes first: when WAL is entered in exclusive mode, SQLite needs no
  // shared-memory file for its index.
  if (exclusive_wal) sqlExecute("PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode=WAL;");
}

// close() can throw, and an exception leaving a destructor would end the program.
SqlDatabase::~SqlDatabase() {
  try {
    close();
  } catch (const SqlDatabaseException&) {
  }
}

sqlite3* SqlDatabase::checkedDB() const {
  if (!mpDB) throw SqlDatabaseException("Assertion failed: mpDB != NULL");
  return mpDB;
}

void SqlDatabase::close() {
  if (!mpDB) return;
  // Asking for the statement after null gives the first one still alive. The handle is cleared
  // only after a successful close, so a refused close can be tried again.
  if (sqlite3_next_stmt(mpDB, nullptr)) {
    throw SqlDatabaseException(
        "Tried to close a database before deleting or calling destroy() on all statement objects.");
  }
  int rc = sqlite3_close(mpDB);
  if (rc != SQLITE_OK) ThrowStatusCodeException(rc, mpDB);
  mpDB = nullptr;
}

void SqlDatabase::setBusyTimeout(int ms) {
  mnBusyTimeoutMs = ms;
  sqlite3_busy_timeout(checkedDB(), ms);
}

// Statements run in order up to the first failure; without a surrounding transaction, the earlier
// ones stay applied. Rows are discarded because no callback is given.
void SqlDatabase::sqlExecute(const char* sql) {
  sqlite3* db = checkedDB();
  int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) ThrowStatusCodeException(rc, db);
}

void SqlDatabase::sqlExec(const char* format, ...) {
  checkedDB();
  va_list args;
  va_start(args, format);
  SqliteText sql = formatted(format, args);
  // The argument list must be ended before required() can throw.
  va_end(args);
  sqlExecute(required(sql));
}

SqlStatement SqlDatabase::sqlQuery(const char* format, ...) {
  checkedDB();
  va_list args;
  va_start(args, format);
  SqliteText sql = formatted(format, args);
  va_end(args);
  SqlStatement statement =
      compileFirst(required(sql), "sqlQuery() only compiles the first statement; other statements have been ignored.");
  statement.execute();
  return statement;
}

SqlStatement SqlDatabase::sqlCompile(const char* sql) {
  return compileFirst(sql, "sqlCompile() only compiles the first statement; other statements have been ignored.");
}

// The tail points just past the first statement, so anything after its semicolon is refused:
// "SELECT 1;" passes, but "SELECT 1; SELECT 2" throws. Blank text or a lone comment compiles
// without error to a null handle, and the statement then throws when it is executed.
SqlStatement SqlDatabase::compileFirst(const char* sql, const char* extra_text_error) {
  sqlite3* db = checkedDB();
  sqlite3_stmt* handle = nullptr;
  const char* tail = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &handle, &tail);
  if (rc != SQLITE_OK) ThrowStatusCodeException(rc, db);
  SqlStatement statement(handle);  // finalizes the handle if we throw below
  if (!tail) throw SqlDatabaseException("Assertion failed: szTail != 0");
  if (*tail != '\0') throw SqlDatabaseException(extra_text_error);
  return statement;
}

// A NULL in the column also gives `def`, through getIntField.
int SqlDatabase::getScalar(const char* sql, int def) {
  SqlStatement statement = sqlCompile(sql);
  statement.execute();
  if (statement.eof() || statement.currentRow().numFields() < 1) return def;
  return statement.currentRow().getIntField(0, def);
}

bool SqlDatabase::tableExists(const char* table) {
  // %q doubles single quotes, so a quote in the name cannot end the literal. The type filter
  // leaves views and indexes out.
  std::string sql = sqlFormat("SELECT COUNT(*) FROM sqlite_master WHERE type='table' AND name='%q'", table);
  return getScalar(sql.c_str(), -1) > 0;
}

int SqlDatabase::numberOfRowsChanged() { return sqlite3_changes(checkedDB()); }

int64_t SqlDatabase::lastRowId() { return sqlite3_last_insert_rowid(checkedDB()); }

void SqlDatabase::interrupt() { sqlite3_interrupt(checkedDB()); }

// For a statement event SQLite passes the SQL text as the last argument; `self` is the pointer
// given at registration.
int SqlDatabase::onTrace(unsigned, void* self, void*, void* sql) {
  auto* db = static_cast<SqlDatabase*>(self);
  if (db->mTraceHandler) db->mTraceHandler(db->mTraceContext, static_cast<const char*>(sql));
  return 0;
}

void SqlDatabase::setSqlTraceHandler(TraceHandler handler, void* context) {
  mTraceHandler = handler;
  mTraceContext = context;
  // SQLite keeps `this` as the context, so the object must stay at its address while tracing is
  // on. A null handler clears the event mask and turns tracing off.
  sqlite3_trace_v2(checkedDB(), handler ? SQLITE_TRACE_STMT : 0, handler ? &SqlDatabase::onTrace : nullptr, this);
}

std::string SqlDatabase::sqlFormat(const char* format, ...) {
  va_list args;
  va_start(args, format);
  SqliteText text = formatted(format, args);
  va_end(args);
  // The text is copied into the returned string before SQLite's buffer is freed.
  return required(text);
}

const char* SqlDatabase::SQLiteVersion() { return SQLITE_VERSION; }
