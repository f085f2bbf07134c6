/*
 * Opens a database read-only and returns query results as text; a failed open leaves a null
 * handle, from which queries yield no rows.
 */
#include "sqlite_reader.h"

SqliteReader::SqliteReader(const std::string& path) {
  if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    // SQLite usually hands out a handle even when opening fails, and it must be closed too.
    sqlite3_close(db_);
    db_ = nullptr;
  }
}

SqliteReader::~SqliteReader() { sqlite3_close(db_); }

std::vector<std::vector<std::string>> SqliteReader::rows(const std::string& sql) const {
  std::vector<std::vector<std::string>> result;
  sqlite3_stmt* statement = nullptr;
  if (!db_ || sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
    return result;
  }
  while (sqlite3_step(statement) == SQLITE_ROW) {
    std::vector<std::string> row;
    for (int i = 0; i < sqlite3_column_count(statement); ++i) {
      auto text = sqlite3_column_text(statement, i);
      // SQLite returns a null pointer for NULL.
      row.push_back(text ? reinterpret_cast<const char*>(text) : "<null>");
    }
    result.push_back(std::move(row));
  }
  sqlite3_finalize(statement);
  return result;
}
