/*
 * Sorts SQLite result codes and turns failures into exceptions. Both throwing overloads end in the
 * one that takes a connection, which picks the message and the class. The exception keeps only the
 * primary code, which is what the two predicates compare, while the message shows the full number.
 */
#include "storage/sql_exceptions.h"

#include <sqlite3.h>

#include <array>

namespace {

// The position is the result code, so the order must follow SQLite's numbering from 0 to 26.
constexpr std::array<const char*, 27> kPrimaryCodeNames = {
    "SQLITE_OK",       "SQLITE_ERROR",      "SQLITE_INTERNAL", "SQLITE_PERM",      "SQLITE_ABORT", "SQLITE_BUSY",
    "SQLITE_LOCKED",   "SQLITE_NOMEM",      "SQLITE_READONLY", "SQLITE_INTERRUPT", "SQLITE_IOERR", "SQLITE_CORRUPT",
    "SQLITE_NOTFOUND", "SQLITE_FULL",       "SQLITE_CANTOPEN", "SQLITE_PROTOCOL",  "SQLITE_EMPTY", "SQLITE_SCHEMA",
    "SQLITE_TOOBIG",   "SQLITE_CONSTRAINT", "SQLITE_MISMATCH", "SQLITE_MISUSE",    "SQLITE_NOLFS", "SQLITE_AUTH",
    "SQLITE_FORMAT",   "SQLITE_RANGE",      "SQLITE_NOTADB"};

}  // namespace

bool SqlDatabaseException::is_damage() const { return code_ == SQLITE_CORRUPT || code_ == SQLITE_NOTADB; }

// eraseCurrentGame uses this to choose its log text. Codes not listed, kNoCode among them, count
// as no refusal.
bool SqlDatabaseException::is_disk_refusal() const {
  switch (code_) {
    case SQLITE_FULL:
    case SQLITE_READONLY:
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_PERM:
      return true;
    default:
      return false;
  }
}

SqlDatabaseBusyException::SqlDatabaseBusyException() : SqlDatabaseException("Database busy.", SQLITE_BUSY) {}

void ThrowStatusCodeException(int code, sqlite3* connection) {
  int primary = code & 0xFF;
  if (code == SQLITE_ERROR) {
    throw SqlDatabaseException(connection ? sqlite3_errmsg(connection) : "SQL error", primary);
  }
  if (code == SQLITE_BUSY) throw SqlDatabaseBusyException();
  std::string text = "Result code " + std::to_string(code);
  // Only codes inside the table get a name: 11 gives "Result code 11 (SQLITE_CORRUPT)", while the
  // extended 266 gives "Result code 266" and is stored as 10.
  if (code >= 0 && code < static_cast<int>(kPrimaryCodeNames.size())) {
    text += std::string(" (") + kPrimaryCodeNames[code] + ")";
  }
  throw SqlDatabaseException(text, primary);
}

// The error message belongs to the connection, so it is looked up through the statement.
void ThrowStatusCodeException(int code, sqlite3_stmt* statement) {
  ThrowStatusCodeException(code, statement ? sqlite3_db_handle(statement) : nullptr);
}
