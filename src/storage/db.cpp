#include "storage/db.h"

#include "base/registry.h"
#include "platform/base/create.h"
#include "platform/resources/file_utils.h"
#include "storage/file_check.h"
#include "storage/sql_bound.h"
#include "storage/sql_exceptions.h"

DB* DB::create() { return platform::createAndInit<DB>(); }

DB::~DB() = default;

bool DB::init() {
  add_db_file(kSettingsVersion, kSettingsFile, nullptr);
  add_db_file(kRuWordsVersion, "ruwords.db", &DB::update_words_db);
  add_db_file(kEnWordsVersion, "enwords.db", &DB::update_words_db);
  return DB_Base::init();
}

namespace {

// The base open and its pages checked; null, with the reason in `damage`,
// when SQLite finds it damaged. Other failures throw.
std::unique_ptr<SqlDatabase> open_checked(const std::string& path, std::string& damage) {
  auto db = std::make_unique<SqlDatabase>(path, false);
  try {
    std::string check = quick_check(*db);
    if (check == "ok") return db;
    damage = "quick check: " + check;
  } catch (const SqlDatabaseException& e) {
    if (!e.is_damage()) throw;
    damage = e.what();
  }
  return nullptr;
}

// Looks each id of the new copy up in the installed file, so that a damaged
// page of the installed file loses only the marks it held. Any other
// failure (a base without the columns) throws and stops the upgrade.
std::vector<int> passed_ids_of(SqlDatabase& fresh, SqlDatabase& installed) {
  std::vector<int> ids;
  for (SqlStatement rows = run_bound(fresh, "SELECT _id FROM word"); !rows.eof(); rows.nextRow())
    ids.push_back(rows.currentRow().getIntField(0, 0));
  std::vector<int> passed;
  SqlStatement lookup;
  try {
    lookup = installed.sqlCompile("SELECT passed FROM word WHERE _id = ?");
  } catch (const SqlDatabaseException& e) {
    if (!e.is_damage()) throw;
    return passed;  // not even its schema can be read
  }
  for (int id : ids) {
    try {
      lookup.bind(id);
      lookup.execute();
      if (!lookup.eof() && lookup.currentRow().getStringField(0, "") == "p") passed.push_back(id);
    } catch (const SqlDatabaseException& e) {
      if (!e.is_damage()) throw;
    }
  }
  return passed;
}

}  // namespace

const DB_Base::db_file_names* DB::words_base_file() const {
  const char* name = ge_cur_locale != GE_LOCALE_RU ? "enwords.db" : "ruwords.db";
  for (const auto& file : db_files()) {
    if (file.name == name) return &file;
  }
  return nullptr;
}

void DB::loadWordsBase() {
  words_db_.reset();
  const db_file_names* file = words_base_file();
  std::string path = file ? file->writable_path : std::string();
  // Opening a missing file would create an empty one: no words is its own state.
  if (path.empty() || !platform::FileUtils::isRegularFile(path)) {
    game_log("no words: the word base " + path + " is missing");
    return;
  }
  try {
    std::string damage;
    auto db = open_checked(path, damage);
    if (!db && replace_damaged(*file, damage)) db = open_checked(path, damage);
    if (!db) {
      game_log("no words: " + path + " is damaged (" + damage + ")");
      return;
    }
    if (!db->tableExists("word")) {
      game_log("no words: " + path + " has no word table");
      return;
    }
    words_db_ = std::move(db);
  } catch (const SqlDatabaseException& e) {
    game_log("no words: " + path + " cannot be read (" + e.what() + ")");
  }
}

void DB::update_words_db(const std::string& new_path, int new_version, const std::string& old_path, int old_version) {
  SqlDatabase fresh(new_path, false);
  SqlDatabase installed(old_path, false);
  if (old_version >= new_version) return;
  std::vector<int> passed = passed_ids_of(fresh, installed);
  // One transaction: a commit per word would take seconds on a large base.
  fresh.sqlExecute("BEGIN TRANSACTION;");
  try {
    for (int id : passed) run_bound(fresh, "UPDATE word SET passed='p' WHERE _id = ?", id);
    fresh.sqlExecute("COMMIT TRANSACTION;");
  } catch (const SqlDatabaseException&) {
    fresh.sqlExecute("ROLLBACK TRANSACTION;");
    throw;
  }
}
