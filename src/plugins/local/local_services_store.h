#pragma once
// The local game-services account on disk: a small SQLite file with the
// account's name, its best score per leaderboard and its unlocked
// achievements by service id. Every value is a bound parameter. Failures
// throw SqlDatabaseException (storage/sql_exceptions.h).
#include <memory>
#include <set>
#include <string>
#include <vector>

class SqlDatabase;

namespace plugins {

class LocalServicesStore {
 public:
  static constexpr const char* kDefaultAccount = "Player";

  // Opens or creates the file and its tables; the account is made on first use.
  explicit LocalServicesStore(const std::string& path);
  ~LocalServicesStore();

  const std::string& account() const { return account_; }
  // Keeps the higher of the stored and the given score; true when it rose.
  bool submitScore(const std::string& leaderboard, long score);
  // (account, best score), best first.
  std::vector<std::pair<std::string, long>> scores(const std::string& leaderboard);
  // True when it was not unlocked before.
  bool unlock(const std::string& service_id);
  std::set<std::string> unlocked();

 private:
  std::unique_ptr<SqlDatabase> db_;
  std::string account_;
};

}  // namespace plugins
