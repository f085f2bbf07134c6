#pragma once

#include <sqlite3.h>

#include <string>
#include <vector>

// Reads a finished base with plain SQLite, as a check independent of the game's store.
class SqliteReader {
 public:
  explicit SqliteReader(const std::string& path);
  ~SqliteReader();
  SqliteReader(const SqliteReader&) = delete;
  SqliteReader& operator=(const SqliteReader&) = delete;

  bool isOpen() const { return db_ != nullptr; }
  // Every row of the query as text columns (NULL reads as "<null>"); empty on error.
  std::vector<std::vector<std::string>> rows(const std::string& sql) const;

 private:
  sqlite3* db_ = nullptr;
};
