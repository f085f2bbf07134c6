/*
 * Builds one SQL script that creates the tables, the index, the version row and the rows for the
 * given words, then hands it to run_sql. The tables are created without IF NOT EXISTS, so the base
 * at the path must not hold them yet.
 */
#include "word_base_file.h"

#include "run_sql.h"

namespace {

// Doubles each apostrophe so that it cannot end the SQL literal early: it's becomes 'it''s'.
std::string quoted(const std::string& text) {
  std::string out = "'";
  for (char c : text) out += c == '\'' ? std::string("''") : std::string(1, c);
  return out + "'";
}

}  // namespace

void make_word_base(const std::string& path, int version, const std::vector<FixtureWord>& words) {
  std::string sql =
      "CREATE TABLE word (_id INTEGER PRIMARY KEY, word TEXT, difficulty INTEGER, passed TEXT);"
      "CREATE TABLE definition (word_id INTEGER, definition TEXT);"
      "CREATE INDEX definition_word_id ON definition (word_id);"
      "CREATE TABLE settings (name TEXT, value TEXT);"
      "INSERT INTO settings VALUES ('version', '" +
      std::to_string(version) + "');";
  for (const FixtureWord& w : words) {
    // A null passed becomes the bare keyword NULL, while an empty string is stored as ''.
    sql += "INSERT INTO word VALUES (" + std::to_string(w.id) + ", " + quoted(w.word) + ", " +
           std::to_string(w.difficulty) + ", " + (w.passed ? quoted(w.passed) : "NULL") + ");";
    for (const std::string& d : w.definitions)
      sql += "INSERT INTO definition VALUES (" + std::to_string(w.id) + ", " + quoted(d) + ");";
  }
  run_sql(path, "BEGIN;" + sql + "COMMIT;");
}
