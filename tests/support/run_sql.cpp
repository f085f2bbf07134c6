/*
 * Runs a script on its own short-lived connection and reports a failure to the running test.
 */
#include "run_sql.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

void run_sql(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
  std::string message = error ? error : "";
  sqlite3_free(error);
  sqlite3_close(db);
  // Asserted last, because a failed ASSERT returns at once and would skip the cleanup.
  ASSERT_EQ(rc, SQLITE_OK) << message << " in " << sql;
}
