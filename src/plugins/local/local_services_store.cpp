/*
 * Keeps the account name, best scores and unlocked achievements in SQLite. The constructor creates
 * the tables and settles account_, which the later writes and the unlocked() query bind as their
 * key. Keeping the best score and ignoring repeated unlocks is left to the tables' primary keys
 * and the SQL, so no method reads a row before writing it.
 */
#include "plugins/local/local_services_store.h"

#include "storage/sql_database.h"

namespace plugins {

namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS account (name TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS scores (leaderboard TEXT NOT NULL, account TEXT NOT NULL, "
    "score INTEGER NOT NULL, PRIMARY KEY (leaderboard, account));"
    "CREATE TABLE IF NOT EXISTS achievements (account TEXT NOT NULL, id TEXT NOT NULL, "
    "PRIMARY KEY (account, id));";

}  // namespace

LocalServicesStore::LocalServicesStore(const std::string& path) : db_(std::make_unique<SqlDatabase>(path, false)) {
  // Runs at every opening; IF NOT EXISTS leaves existing tables and their rows alone.
  db_->sqlExecute(kSchema);
  SqlStatement names = db_->sqlQuery("SELECT name FROM account LIMIT 1");
  if (!names.eof()) {
    account_ = names.currentRow().getStringField(0, kDefaultAccount);
    return;
  }
  // Releases the select before the insert writes to the same table.
  names.destroy();
  account_ = kDefaultAccount;
  SqlStatement insert = db_->sqlCompile("INSERT INTO account (name) VALUES (?)");
  insert.bind(account_);
  insert.execute();
}

LocalServicesStore::~LocalServicesStore() = default;

bool LocalServicesStore::submitScore(const std::string& leaderboard, long score) {
  // A first score is inserted whatever its value. With 120 stored, 150 replaces it and returns
  // true, while 90 or another 120 changes no row and returns false.
  SqlStatement upsert = db_->sqlCompile(
      "INSERT INTO scores (leaderboard, account, score) VALUES (?, ?, ?) "
      "ON CONFLICT (leaderboard, account) DO UPDATE SET score = excluded.score WHERE excluded.score > score");
  upsert.bind(leaderboard);
  upsert.bind(account_);
  upsert.bind(int64_t(score));
  upsert.execute();
  return db_->numberOfRowsChanged() > 0;
}

std::vector<std::pair<std::string, long>> LocalServicesStore::scores(const std::string& leaderboard) {
  // Not filtered by account, so it returns a row for each account that has a score on this
  // leaderboard.
  SqlStatement query = db_->sqlCompile("SELECT account, score FROM scores WHERE leaderboard = ? ORDER BY score DESC");
  query.bind(leaderboard);
  query.execute();
  std::vector<std::pair<std::string, long>> rows;
  for (; !query.eof(); query.nextRow()) {
    rows.emplace_back(query.currentRow().getStringField(0), long(query.currentRow().getInt64Field(1)));
  }
  return rows;
}

bool LocalServicesStore::unlock(const std::string& service_id) {
  // The primary key (account, id) turns a repeated unlock into an ignored insert, which changes no
  // row and so returns false.
  SqlStatement insert = db_->sqlCompile("INSERT OR IGNORE INTO achievements (account, id) VALUES (?, ?)");
  insert.bind(account_);
  insert.bind(service_id);
  insert.execute();
  return db_->numberOfRowsChanged() > 0;
}

std::set<std::string> LocalServicesStore::unlocked() {
  SqlStatement query = db_->sqlCompile("SELECT id FROM achievements WHERE account = ?");
  query.bind(account_);
  query.execute();
  std::set<std::string> ids;
  for (; !query.eof(); query.nextRow()) ids.insert(query.currentRow().getStringField(0));
  return ids;
}

}  // namespace plugins
