#pragma once
// Compiles one statement, binds the values in order and runs it to its first
// row: the way every store statement carries its keys, values and ids.
//
//   SqlStatement row = run_bound(db, "SELECT word FROM word WHERE _id = ?", id);
#include "storage/sql_database.h"

template <typename... Values>
SqlStatement run_bound(SqlDatabase& db, const char* sql, const Values&... values) {
  SqlStatement statement = db.sqlCompile(sql);
  (statement.bind(values), ...);
  statement.execute();
  return statement;
}
