#pragma once
// The errors of the SQLite layer. Every message starts with "Database error: ";
// a busy database has its own class so callers can tell it apart. Each
// carries SQLite's primary result code, so that a damaged file
// (SQLITE_CORRUPT, SQLITE_NOTADB) can be told from one that is merely out of
// reach for now (no descriptor left, a passing I/O error).
#include <stdexcept>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

class SqlDatabaseException : public std::runtime_error {
 public:
  // For the layer's own checks, which have no SQLite code.
  static constexpr int kNoCode = -1;

  explicit SqlDatabaseException(const std::string& text, int code = kNoCode)
      : std::runtime_error("Database error: " + text), code_(code) {}

  // SQLite's primary result code (the low byte of an extended one), or kNoCode.
  int code() const { return code_; }
  // SQLITE_CORRUPT or SQLITE_NOTADB: the file's pages are damaged.
  bool is_damage() const;
  // The disk refused for now (full, read-only, I/O, locked, no file
  // handle): the same write may well succeed later.
  bool is_disk_refusal() const;

 private:
  int code_;
};

class SqlDatabaseBusyException : public SqlDatabaseException {
 public:
  SqlDatabaseBusyException();
};

// Throws for a SQLite result code: SQLITE_ERROR carries the connection's own
// message, SQLITE_BUSY the busy exception, any other code
// "Result code <n> (<SQLITE_NAME>)" (the name only for the primary codes 0..26).
[[noreturn]] void ThrowStatusCodeException(int code, sqlite3* connection);
[[noreturn]] void ThrowStatusCodeException(int code, sqlite3_stmt* statement);
