#pragma once
// The errors of the SQLite layer. Every message starts with "Database error: ";
// a busy database has its own class so callers can tell it apart.
#include <stdexcept>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

class SqlDatabaseException : public std::runtime_error {
 public:
  explicit SqlDatabaseException(const std::string& text) : std::runtime_error("Database error: " + text) {}
};

class SqlDatabaseBusyException : public SqlDatabaseException {
 public:
  SqlDatabaseBusyException() : SqlDatabaseException("Database busy.") {}
};

// Throws for a SQLite result code: SQLITE_ERROR carries the connection's own
// message, SQLITE_BUSY the busy exception, any other code
// "Result code <n> (<SQLITE_NAME>)" (the name only for the primary codes 0..26).
[[noreturn]] void ThrowStatusCodeException(int code, sqlite3* connection);
[[noreturn]] void ThrowStatusCodeException(int code, sqlite3_stmt* statement);
