#pragma once
// The settings store: the game's settings and statistics in the table
// `settings` (text columns `name`, `value`) of "settings.db" in the writable
// folder, plus the install and upgrade of every database file that ships.
//
// Values are stored as text: ints and bools in decimal ("0"/"1" for bools),
// texts unchanged. Enciphered ints are 16 hex digits: XXTEA over two words,
// word 0 the value, word 1 a tag holding the key's first four characters when
// the key starts with a locale prefix ("ru_", "en_"), else 0. A tag whose
// first two bytes differ from the key's (a value copied by hand into the other
// language's row) reads back as the caller's mismatch value.
//
// Keys and values are bound as statement parameters, so any text can be stored.
// SQL failures throw SqlDatabaseException (sql_exceptions.h) and pass through.
// A change of the settings table that fails for the disk's sake (full,
// read-only, I/O) still throws, but is kept by row name: reads answer from
// the kept values, a later change of the same row replaces (or, a removal,
// drops) it, and the next change that succeeds writes every kept one with
// it in one transaction, so nothing is lost once the disk takes writes again.
//
// Start-up (init): every shipped file is installed when missing and
// replaced when it ships with a higher version and an update callback that
// carries the player's data over; a file without a callback (settings.db)
// is never replaced by an upgrade, and one that lost its version row keeps
// its rows and gets the row back. A file is moved aside as
// "<name>.broken-<UTC time>" and the shipped copy installed (with what the
// callback can still read of the old one) only when SQLite says it is
// damaged: SQLITE_CORRUPT, SQLITE_NOTADB, a quick check that is not "ok",
// or a settings.db without its table. Any other failure to read a file
// touches nothing; for settings.db it fails the start. A new copy is always
// written to a temporary file, synced and renamed over the target, so a
// crash or a power loss at any moment leaves the installed file whole.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/locales.h"
#include "platform/base/ref.h"
#include "storage/sql_database.h"
#include "storage/stored_fields.h"

class DB_Base : public platform::Ref {
 public:
  // (new path, new version, old path, old version): moves the player's data
  // from the installed file into the new copy before it replaces it. The old
  // version is kUnknownVersion when the installed file is damaged.
  using UpdateCallback = std::function<void(const std::string&, int, const std::string&, int)>;
  static constexpr int kUnknownVersion = 0;
  // A row of the settings table and its new value; nullopt removes the row.
  using SettingChange = std::pair<std::string, std::optional<std::string>>;

  struct db_file_names {
    int version = 0;             // of the copy that ships with this build
    std::string name;            // "settings.db"
    std::string asset_path;      // the shipped file; "" when it does not ship
    std::string writable_path;   // writable folder + name
    std::string temporary_path;  // writable folder + "tmp_" + name
    UpdateCallback update_callback;
  };

  static constexpr const char* kSettingsFile = "settings.db";
  static constexpr const char* kSettingsTable = "settings";

  ~DB_Base() override;

  // Installs or upgrades the listed files and opens the settings connection;
  // false when settings.db cannot be opened or could not be checked.
  virtual bool init();
  // Close and reopen the settings connection.
  virtual void enter_pause();
  virtual void restore_from_pause();

  // The stored language; `def` (also stored) when none or not a locale name.
  virtual GameLocales getLocaleState(GameLocales def);
  virtual void updateLocaleState(GameLocales locale);
  virtual bool hasNeedSignInState();
  virtual bool getNeedSignInState(bool def);
  virtual void updateNeedSignInState(bool need);
  // Sound, sign-in, achievements, rate, launches, scenes visited: one
  // accessor pair per line of STARLOOM_SETTINGS_FIELDS (stored_fields.h).
  STARLOOM_SETTINGS_FIELDS(STARLOOM_DECLARE_ACCESSORS)

  virtual void createOrUpdateDatabases();
  virtual void checkBaseFileAndCallUpdateCode(const std::string& asset_path, int version,
                                              const std::string& writable_path, const std::string& temporary_path,
                                              const UpdateCallback& callback);
  // Copies a file (shipped assets included) unless `destination` exists;
  // true when `destination` now holds the copy.
  virtual bool copy_file(const std::string& source, const std::string& destination);

  // Typed access to the rows of `table` on `db` (which must be open).
  virtual int getIntField(SqlDatabase* db, const char* table, const std::string& name, int def, bool enciphered,
                          int mismatch);
  virtual void updateIntField(SqlDatabase* db, const char* table, const std::string& name, int value, bool enciphered);
  virtual bool getBoolField(SqlDatabase* db, const char* table, const std::string& name, bool def, bool enciphered,
                            bool mismatch);
  virtual void updateBoolField(SqlDatabase* db, const char* table, const std::string& name, bool value,
                               bool enciphered);
  // The value of the first row named `name`; "" without one.
  virtual std::string getStringField(SqlDatabase* db, const char* table, const std::string& name);
  virtual void updateStringField(SqlDatabase* db, const char* table, const std::string& name, const std::string& value);

  // A field's row name: "<current language>_<key>" when it is kept per language.
  static std::string key_of(const StoredField& field);
  // 2 when `name` starts with a locale name followed by '_' and more, else 0.
  static int length_of_locale_prefix(const std::string& name);

  // The open settings connection, or null.
  SqlDatabase* settings_connection() const { return settings_db_.get(); }
  // Changes kept from writes the disk refused, by row name.
  size_t kept_changes() const { return kept_.size(); }

 protected:
  DB_Base();
  // Appends a file to the list; its paths come from the search paths and
  // the writable folder.
  void add_db_file(int version, const std::string& name, UpdateCallback callback);
  const std::vector<db_file_names>& db_files() const { return db_files_; }
  // Sets the damaged file aside and installs the shipped copy in its place,
  // with what the update callback can still read of it; one log line.
  // False (and logged) when the copy could not be made.
  bool replace_damaged(const db_file_names& file, const std::string& reason);

  template <typename T>
  T read_field(const StoredField& field) {
    if constexpr (std::is_same_v<T, std::string>) {
      return get_text_setting(key_of(field));
    } else {
      return static_cast<T>(get_setting(key_of(field), field.default_value, field.enciphered, field.mismatch));
    }
  }
  void write_field(const StoredField& field, int value) { set_setting(key_of(field), value, field.enciphered); }
  void write_field(const StoredField& field, const std::string& value) { set_text_setting(key_of(field), value); }
  // A null text stores "".
  void write_field(const StoredField& field, const char* value) { write_field(field, std::string(value ? value : "")); }

  // Plain and enciphered settings of the settings table, by row name.
  int get_setting(const std::string& name, int def, bool enciphered = false, int mismatch = 0);
  void set_setting(const std::string& name, int value, bool enciphered = false);
  std::string get_text_setting(const std::string& name);
  void set_text_setting(const std::string& name, const std::string& value);
  // Row changes of the settings table, nullopt removing the row: one
  // transaction (one statement for a lone change), with the kept ones.
  void change_settings(const std::vector<SettingChange>& changes);

 private:
  void open_settings();
  bool is_settings_table(SqlDatabase* db, const char* table) const;
  // Writes the version row back into a readable file that lost it.
  void restore_version(const std::string& path, int version);
  // The shipped copy at the temporary path, the callback run on it; false
  // (logged, the temporary file removed) when either failed.
  bool prepare_shipped_copy(const std::string& asset_path, int version, const std::string& writable_path,
                            const std::string& temporary_path, const UpdateCallback& callback, int installed_version);
  std::string encipher(const std::string& name, int value) const;
  int decipher(const std::string& name, const std::string& text, int mismatch) const;

  std::vector<db_file_names> db_files_;
  std::unique_ptr<SqlDatabase> settings_db_;
  bool settings_out_of_reach_ = false;
  std::map<std::string, std::optional<std::string>> kept_;
  uint32_t key_[4];
};
