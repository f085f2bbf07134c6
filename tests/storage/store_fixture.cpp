/*
 * Builds the surroundings a store test needs: file and query helpers that work apart from the
 * store, and a fixture that points the global file paths and the locale at its own temporary
 * folders. SetUp runs first, ship_all then writes the database files into the asset folder, and
 * open_store comes after that. TearDown closes the store and resets the globals, which outlive a
 * single test.
 */
#include "store_fixture.h"

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "base/locales.h"
#include "platform/base/autorelease_pool.h"
#include "platform/resources/file_utils.h"

// A failed prepare gives an empty list, the same as a query with no rows. A NULL value becomes a
// marker text, so it differs from an empty string.
std::vector<std::string> query_column(const std::string& path, const std::string& sql) {
  std::vector<std::string> values;
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK) {
    while (sqlite3_step(statement) == SQLITE_ROW) {
      const unsigned char* text = sqlite3_column_text(statement, 0);
      values.emplace_back(text ? reinterpret_cast<const char*>(text) : "<null>");
    }
  }
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return values;
}

void make_settings_db(const std::string& path) {
  run_sql(path, "CREATE TABLE settings (name TEXT, value TEXT); INSERT INTO settings VALUES ('version', '1');");
}

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_file(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::vector<std::string> files_starting_with(const std::string& folder, const std::string& prefix) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::string name = entry.path().filename().string();
    // rfind from position 0 can match only at the start, so this is a prefix test.
    if (name.rfind(prefix, 0) == 0) names.push_back(name);
  }
  return names;
}

void StoreTest::SetUp() {
  assets_ = dir_.folder("assets/db");
  writable_ = dir_.folder("writable");
  auto& files = platform::FileUtils::instance();
  files.setSearchPaths({assets_});
  files.setWritablePath(writable_);
  ge_cur_locale = GE_LOCALE_EN;
}

void StoreTest::TearDown() {
  // The store goes first, while its folders still exist: dir_ is removed only when the fixture
  // object is destroyed.
  close_store();
  auto& files = platform::FileUtils::instance();
  files.setSearchPaths({});
  files.setWritablePath("");
  ge_cur_locale = GE_LOCALE_RU;
}

void StoreTest::ship_all(const std::vector<FixtureWord>& ru, const std::vector<FixtureWord>& en) {
  make_settings_db(shipped("settings.db"));
  make_word_base(shipped("ruwords.db"), DB::kRuWordsVersion, ru);
  make_word_base(shipped("enwords.db"), DB::kEnWordsVersion, en);
}

DB* StoreTest::open_store() {
  store_ = DB::create();
  platform::AutoreleasePool::current().clear();  // the test's reference is the only one left
  return store_.get();
}

void StoreTest::close_store() { store_.reset(); }

bool StoreTest::logged(const std::string& fragment) const {
  for (const auto& line : log_.lines) {
    if (line.find(fragment) != std::string::npos) return true;
  }
  return false;
}
