#include "storage/db_base.h"

#include "base/registry.h"
#include "build_settings.h"
#include "platform/resources/file_utils.h"
#include "storage/sql_exceptions.h"

DB_Base::DB_Base() {
  for (int i = 0; i < 4; ++i) key_[i] = build_settings::cipher_key[i];
}

// A write kept from a failure still has its chance when the disk came back
// after the last change of the run.
DB_Base::~DB_Base() {
  if (kept_.empty() || !settings_db_) return;
  try {
    change_settings({});
  } catch (const SqlDatabaseException& e) {
    game_log(std::to_string(kept_.size()) + " settings changes are lost: " + e.what());
  }
}

void DB_Base::add_db_file(int version, const std::string& name, UpdateCallback callback) {
  auto& files = platform::FileUtils::instance();
  std::string writable = files.writablePath();
  db_files_.push_back(
      {version, name, files.fullPathFor(name), writable + name, writable + "tmp_" + name, std::move(callback)});
}

bool DB_Base::init() {
  createOrUpdateDatabases();
  // Its check has said why; opening it now would only start on defaults.
  if (settings_out_of_reach_) return false;
  open_settings();
  return settings_db_ != nullptr;
}

// WAL (the build's journal mode; the web build's is TRUNCATE) with
// synchronous NORMAL: every change is written at once, and this keeps each
// write cheap without risking the file on a crash.
void DB_Base::open_settings() {
  settings_db_.reset();
  for (const auto& file : db_files_) {
    if (file.name != kSettingsFile) continue;
    // Opening would create an empty file without the table every key needs.
    if (!platform::FileUtils::isRegularFile(file.writable_path)) {
      game_log("settings.db is missing from " + file.writable_path);
      return;
    }
    try {
      auto db = std::make_unique<SqlDatabase>(file.writable_path, false);
      std::string pragmas = std::string("PRAGMA journal_mode=") + build_settings::journal_mode + "; PRAGMA synchronous=NORMAL;";
      db->sqlExecute(pragmas.c_str());
      settings_db_ = std::move(db);
    } catch (const SqlDatabaseException& e) {
      game_log(std::string("settings.db cannot be opened: ") + e.what());
    }
    return;
  }
}

void DB_Base::enter_pause() { settings_db_.reset(); }

void DB_Base::restore_from_pause() { open_settings(); }

int DB_Base::get_setting(const std::string& name, int def, bool enciphered, int mismatch) {
  return getIntField(settings_db_.get(), kSettingsTable, name, def, enciphered, mismatch);
}

void DB_Base::set_setting(const std::string& name, int value, bool enciphered) {
  updateIntField(settings_db_.get(), kSettingsTable, name, value, enciphered);
}

std::string DB_Base::get_text_setting(const std::string& name) {
  return getStringField(settings_db_.get(), kSettingsTable, name);
}

void DB_Base::set_text_setting(const std::string& name, const std::string& value) {
  updateStringField(settings_db_.get(), kSettingsTable, name, value);
}

std::string DB_Base::key_of(const StoredField& field) {
  if (!field.per_language) return field.key;
  return std::string(get_locale_name(ge_cur_locale)) + "_" + field.key;
}

GameLocales DB_Base::getLocaleState(GameLocales def) {
  std::string stored = read_field<std::string>(stored_fields::LocaleState);
  for (GameLocales locale : get_all_locales()) {
    if (stored == get_locale_name(locale)) return locale;
  }
  updateLocaleState(def);
  return def;
}

void DB_Base::updateLocaleState(GameLocales locale) {
  write_field(stored_fields::LocaleState, get_locale_name(locale));
}

bool DB_Base::hasNeedSignInState() { return !read_field<std::string>(stored_fields::NeedSignInState).empty(); }
bool DB_Base::getNeedSignInState(bool def) {
  return get_setting(key_of(stored_fields::NeedSignInState), def) != 0;
}
void DB_Base::updateNeedSignInState(bool need) { write_field(stored_fields::NeedSignInState, need); }

#define STARLOOM_DEFINE_SETTINGS_ACCESSORS(...) STARLOOM_DEFINE_ACCESSORS(DB_Base, __VA_ARGS__)
STARLOOM_SETTINGS_FIELDS(STARLOOM_DEFINE_SETTINGS_ACCESSORS)
