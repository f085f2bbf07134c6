/*
 * Has SQLite stop at its first complaint; a missing row reads as "no answer".
 */
#include "storage/file_check.h"

std::string quick_check(SqlDatabase& db) {
  SqlStatement answer = db.sqlQuery("PRAGMA quick_check(1);");
  return answer.eof() ? std::string("no answer") : answer.currentRow().getStringField(0, "");
}
