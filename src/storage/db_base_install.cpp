// Install and upgrade of the shipped database files.
#include <ctime>
#include <optional>

#include "base/registry.h"
#include "platform/resources/file_utils.h"
#include "storage/db_base.h"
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

// Keeps an unreadable file (and its log) under a new name instead of
// deleting it; "" when it cannot be moved.
std::string move_aside(const std::string& path) {
  std::string base = path + ".broken-" + utc_stamp();
  std::string target = base;
  for (int n = 1; FileUtils::isRegularFile(target); ++n) target = base + "-" + std::to_string(n);
  if (!FileUtils::renameFile(path, target)) return {};
  for (const char* suffix : kSidecars) {
    if (FileUtils::isRegularFile(path + suffix)) FileUtils::renameFile(path + suffix, target + suffix);
  }
  return target;
}

std::string file_name(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

}  // namespace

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
  int installed = 0;
  try {
    SqlDatabase db(writable_path, false);
    installed = getIntField(&db, kSettingsTable, "version", 0, false, 0);
  } catch (const SqlDatabaseBusyException&) {
    // Another copy of the game holds it: the file is fine, leave it as it is.
    game_log(file_name(writable_path) + " is busy; it is checked at the next start");
    return;
  } catch (const SqlDatabaseException& e) {
    std::string kept = move_aside(writable_path);
    if (kept.empty()) {
      game_log(file_name(writable_path) + " cannot be read (" + e.what() + ") nor moved aside");
      return;
    }
    game_log(file_name(writable_path) + " cannot be read (" + e.what() + "); kept as " + file_name(kept) +
             ", the shipped copy is installed");
    copy_file(asset_path, writable_path);
    return;
  }
  if (installed >= version) return;

  // A temporary file from an interrupted upgrade may be partial.
  remove_with_sidecars(temporary_path);
  if (!copy_file(asset_path, temporary_path)) return;
  try {
    if (callback) callback(temporary_path, version, writable_path, installed);
  } catch (const SqlDatabaseException& e) {
    game_log(file_name(writable_path) + " stays at version " + std::to_string(installed) + ": the upgrade failed (" +
             e.what() + ")");
    remove_with_sidecars(temporary_path);
    return;
  }
  // The installed file stays in place until the rename replaces it whole.
  remove_sidecars(writable_path);
  if (!FileUtils::renameFile(temporary_path, writable_path)) {
    game_log(file_name(writable_path) + " stays at version " + std::to_string(installed) +
             ": the new copy cannot take its place");
    remove_with_sidecars(temporary_path);
  }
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
