#include "storage/db_base.h"

#include "base/registry.h"
#include "build_settings.h"
#include "platform/resources/file_utils.h"
#include "storage/sql_exceptions.h"

namespace {

const char* kLocaleKey = "locale_state";

}  // namespace

DB_Base::DB_Base() {
  for (int i = 0; i < 4; ++i) key_[i] = build_settings::cipher_key[i];
}

DB_Base::~DB_Base() = default;

void DB_Base::add_db_file(int version, const std::string& name, UpdateCallback callback) {
  auto& files = platform::FileUtils::instance();
  std::string writable = files.writablePath();
  db_files_.push_back(
      {version, name, files.fullPathFor(name), writable + name, writable + "tmp_" + name, std::move(callback)});
}

bool DB_Base::init() {
  createOrUpdateDatabases();
  open_settings();
  return settings_db_ != nullptr;
}

// WAL with synchronous NORMAL: every change is written at once, and this
// keeps each write cheap without risking the file on a crash.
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
      db->sqlExecute("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;");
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

GameLocales DB_Base::getLocaleState(GameLocales def) {
  std::string stored = get_text_setting(kLocaleKey);
  for (GameLocales locale : get_all_locales()) {
    if (stored == get_locale_name(locale)) return locale;
  }
  updateLocaleState(def);
  return def;
}

void DB_Base::updateLocaleState(GameLocales locale) { set_text_setting(kLocaleKey, get_locale_name(locale)); }

bool DB_Base::getSoundState() { return get_setting("sound_on_state", 1) != 0; }
void DB_Base::updateSoundState(bool on) { set_setting("sound_on_state", on); }

bool DB_Base::getBackgroundSoundState() { return get_setting("bkg_sound_on_state", 1) != 0; }
void DB_Base::updateBackgroundSoundState(bool on) { set_setting("bkg_sound_on_state", on); }

bool DB_Base::hasNeedSignInState() { return !get_text_setting("signin_state").empty(); }
bool DB_Base::getNeedSignInState(bool def) { return get_setting("signin_state", def) != 0; }
void DB_Base::updateNeedSignInState(bool need) { set_setting("signin_state", need); }

bool DB_Base::getGameServicesLoginState() { return get_setting("gms_logged_in", 0) != 0; }
void DB_Base::updateGameServicesLoginState(bool logged_in) { set_setting("gms_logged_in", logged_in); }

std::string DB_Base::getAchievementsState() { return get_text_setting("achievements"); }
void DB_Base::updateAchievementsState(const char* state) { set_text_setting("achievements", state ? state : ""); }

bool DB_Base::getDoNotShowRateState() { return get_setting("do_not_show_rate", 0) != 0; }
void DB_Base::updateDoNotShowRateState(bool state) { set_setting("do_not_show_rate", state); }

int DB_Base::getLaunchCount() { return get_setting("launch_count", 0); }
void DB_Base::updateLaunchCount(int count) { set_setting("launch_count", count); }

std::string DB_Base::getDateFirstLaunch() { return get_text_setting("date_first_launch"); }
void DB_Base::updateDateFirstLaunch(const char* ms) { set_text_setting("date_first_launch", ms ? ms : ""); }

std::string DB_Base::getLaunchDaysDeltaTime() { return get_text_setting("launch_days_count"); }
void DB_Base::updateLaunchDaysDeltaTime(const char* ms) { set_text_setting("launch_days_count", ms ? ms : ""); }

std::string DB_Base::getDateLastLaunch() { return get_text_setting("date_last_launch"); }
void DB_Base::updateDateLastLaunch(const char* ms) { set_text_setting("date_last_launch", ms ? ms : ""); }

int DB_Base::getScenesVisitsState() { return get_setting("scenes_visits", 0); }
void DB_Base::updateScenesVisitsState(int mask) { set_setting("scenes_visits", mask); }
