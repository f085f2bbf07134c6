#include "storage/db.h"

#include "base/registry.h"
#include "platform/base/create.h"
#include "platform/resources/file_utils.h"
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

std::string DB::words_base_path() const {
  const char* name = ge_cur_locale != GE_LOCALE_RU ? "enwords.db" : "ruwords.db";
  for (const auto& file : db_files()) {
    if (file.name == name) return file.writable_path;
  }
  return {};
}

void DB::loadWordsBase() {
  words_db_.reset();
  std::string path = words_base_path();
  // Opening a missing file would create an empty one: no words is its own state.
  if (path.empty() || !platform::FileUtils::isRegularFile(path)) {
    game_log("no words: the word base " + path + " is missing");
    return;
  }
  try {
    auto db = std::make_unique<SqlDatabase>(path, false);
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
  // One transaction: a commit per word would take seconds on a large base.
  fresh.sqlExecute("BEGIN TRANSACTION;");
  try {
    SqlStatement passed = installed.sqlQuery("SELECT _id FROM word WHERE ( passed = 'p' ) ");
    for (; !passed.eof(); passed.nextRow()) {
      run_bound(fresh, "UPDATE word SET passed='p' WHERE _id = ?", passed.currentRow().getIntField("_id", 0));
    }
    fresh.sqlExecute("COMMIT TRANSACTION;");
  } catch (const SqlDatabaseException&) {
    fresh.sqlExecute("ROLLBACK TRANSACTION;");
    throw;
  }
}
