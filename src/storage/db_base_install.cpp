// Install, upgrade and recovery of the shipped database files.
#include <cstdlib>
#include <ctime>
#include <optional>

#include "base/registry.h"
#include "platform/resources/file_utils.h"
#include "storage/db_base.h"
#include "storage/durable_file.h"
#include "storage/file_check.h"
#include "storage/sql_exceptions.h"

using platform::FileUtils;

namespace {

constexpr const char* kSidecars[] = {"-journal", "-wal", "-shm"};

// A journal or log left beside a file that is about to be replaced would be
// played into the new copy and corrupt it.
void remove_sidecars(const std::string& path) {
  for (const char* suffix : kSidecars) FileUtils::removeFile(path + suffix);
}

void remove_with_sidecars(const std::string& path) {
  FileUtils::removeFile(path);
  remove_sidecars(path);
}

std::string utc_stamp() {
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
  return text;
}

// Keeps a damaged file (and its log) under a new name instead of deleting
// it; "" when it cannot be moved.
std::string move_aside(const std::string& path) {
  std::string base = path + ".broken-" + utc_stamp();
  std::string target = base;
  for (int n = 1; FileUtils::isRegularFile(target); ++n) target = base + "-" + std::to_string(n);
  if (!durable_rename(path, target)) return {};
  for (const char* suffix : kSidecars) {
    if (FileUtils::isRegularFile(path + suffix)) FileUtils::renameFile(path + suffix, target + suffix);
  }
  return target;
}

std::string file_name(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

// What the install check found in an installed file.
struct Inspection {
  enum State { kReadable, kDamaged, kOutOfReach, kBusy };
  State state = kReadable;
  std::string version;  // the row's text; "" when blank or missing
  std::string reason;   // why it is damaged or out of reach
};

Inspection inspect(DB_Base& store, const std::string& path, bool needs_settings_table) {
  Inspection found;
  try {
    SqlDatabase db(path, false);
    std::string check = quick_check(db);
    if (check != "ok") return {Inspection::kDamaged, "", "quick check: " + check};
    if (!db.tableExists(DB_Base::kSettingsTable)) {
      if (needs_settings_table) return {Inspection::kDamaged, "", "no settings table"};
      return found;
    }
    found.version = store.getStringField(&db, DB_Base::kSettingsTable, "version");
  } catch (const SqlDatabaseBusyException&) {
    found.state = Inspection::kBusy;
  } catch (const SqlDatabaseException& e) {
    found.state = e.is_damage() ? Inspection::kDamaged : Inspection::kOutOfReach;
    found.reason = e.what();
  }
  return found;
}

}  // namespace

void DB_Base::restore_version(const std::string& path, int version) {
  std::string name = file_name(path);
  try {
    SqlDatabase db(path, false);
    updateStringField(&db, kSettingsTable, "version", std::to_string(version));
    game_log(name + " had no version; its rows are kept as version " + std::to_string(version));
  } catch (const SqlDatabaseException& e) {
    game_log(name + " had no version; its rows are kept, the version is written at the next start (" + e.what() + ")");
  }
}

void DB_Base::createOrUpdateDatabases() {
  for (const auto& file : db_files_) {
    checkBaseFileAndCallUpdateCode(file.asset_path, file.version, file.writable_path, file.temporary_path,
                                   file.update_callback);
  }
}

void DB_Base::checkBaseFileAndCallUpdateCode(const std::string& asset_path, int version,
                                             const std::string& writable_path, const std::string& temporary_path,
                                             const UpdateCallback& callback) {
  if (asset_path.empty()) return;
  if (!FileUtils::isRegularFile(writable_path)) {
    copy_file(asset_path, writable_path);
    return;
  }
  std::string name = file_name(writable_path);
  bool is_settings = name == kSettingsFile;
  Inspection installed = inspect(*this, writable_path, is_settings);
  switch (installed.state) {
    case Inspection::kBusy:
      // Another copy of the game holds it: the file is fine, leave it as it is.
      game_log(name + " is busy; it is checked at the next start");
      return;
    case Inspection::kOutOfReach:
      // No descriptor left, a lock file we may not open, a passing I/O
      // error: the file may well be whole, so nothing is touched.
      game_log(name + " cannot be opened now (" + installed.reason + "); it is left as it is" +
               (is_settings ? " and the game does not start" : ""));
      if (is_settings) settings_out_of_reach_ = true;
      return;
    case Inspection::kDamaged:
      replace_damaged({version, name, asset_path, writable_path, temporary_path, callback}, installed.reason);
      return;
    case Inspection::kReadable:
      break;
  }
  // No update step carries a settings file's rows over, so a file that
  // lost its version row keeps its rows and is told its version again.
  int installed_version = std::atoi(installed.version.c_str());
  if (!callback) {
    if (installed.version.empty()) {
      restore_version(writable_path, version);
    } else if (installed_version < version) {
      game_log(name + " stays at version " + installed.version + ": nothing would carry its rows over");
    }
    return;
  }
  if (installed_version >= version) return;
  if (!prepare_shipped_copy(asset_path, version, writable_path, temporary_path, callback, installed_version)) return;
  // The installed file stays in place until the rename replaces it whole.
  remove_sidecars(writable_path);
  if (!durable_rename(temporary_path, writable_path)) {
    game_log(name + " stays at version " + std::to_string(installed_version) + ": the new copy cannot take its place");
    remove_with_sidecars(temporary_path);
  }
}

bool DB_Base::prepare_shipped_copy(const std::string& asset_path, int version, const std::string& writable_path,
                                   const std::string& temporary_path, const UpdateCallback& callback,
                                   int installed_version) {
  // A temporary file from an interrupted upgrade may be partial.
  remove_with_sidecars(temporary_path);
  if (!copy_file(asset_path, temporary_path)) return false;
  try {
    if (callback) callback(temporary_path, version, writable_path, installed_version);
  } catch (const SqlDatabaseException& e) {
    game_log(file_name(writable_path) + " stays at version " + std::to_string(installed_version) +
             ": the upgrade failed (" + e.what() + ")");
    remove_with_sidecars(temporary_path);
    return false;
  }
  return true;
}

bool DB_Base::replace_damaged(const db_file_names& file, const std::string& reason) {
  // The update step carries over what can still be read of the damaged file.
  if (!prepare_shipped_copy(file.asset_path, file.version, file.writable_path, file.temporary_path,
                            file.update_callback, kUnknownVersion)) {
    return false;
  }
  std::string kept = move_aside(file.writable_path);
  if (kept.empty()) {
    game_log(file.name + " cannot be read (" + reason + ") nor moved aside");
    remove_with_sidecars(file.temporary_path);
    return false;
  }
  if (!durable_rename(file.temporary_path, file.writable_path)) {
    game_log(file.name + " cannot be read (" + reason + "); kept as " + file_name(kept) +
             ", and the shipped copy cannot take its place");
    remove_with_sidecars(file.temporary_path);
    return false;
  }
  game_log(file.name + " cannot be read (" + reason + "); kept as " + file_name(kept) +
           ", the shipped copy is installed" + (file.update_callback ? " with what could be read of it" : ""));
  return true;
}

bool DB_Base::copy_file(const std::string& source, const std::string& destination) {
  if (FileUtils::isRegularFile(destination)) return false;
  std::optional<std::vector<std::uint8_t>> bytes = FileUtils::instance().readBytes(source);
  if (!bytes) {
    game_log("cannot read " + source);
    return false;
  }
  remove_sidecars(destination);
  std::string_view data(reinterpret_cast<const char*>(bytes->data()), bytes->size());
  if (!FileUtils::writeFile(destination, data)) {
    game_log("cannot write " + destination);
    return false;
  }
  return true;
}
