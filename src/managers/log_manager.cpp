/*
 * Starts the analytics plug-in with the player's stored consent, then forwards events to it with
 * the current locale added. The plug-in is fetched from the kit for each event.
 */
#include "managers/log_manager.h"

#include "base/locales.h"
#include "base/registry.h"
#include "storage/db.h"
#include "storage/store_guard.h"

void LogManager::base_init() {
  auto& analytics = plugins::PluginKit::current().analytics();
  DB* db = get_db_manager();
  // Consent goes in before init(), so the plug-in starts with it already set; without a store it
  // is false.
  analytics.setConsent(
      db && guarded_or("getPersonalADAllowedState", false, [&] { return db->getPersonalADAllowedState(); }));
  analytics.init();
}

void LogManager::LogEvent(const char* name, const Parameters& parameters) {
  game_log(std::string("LogEvent ") + name);
  Parameters sent = parameters;
  sent["lang"] = get_locale_name(ge_cur_locale);
  plugins::PluginKit::current().analytics().logEvent(name, sent);
}

// Goes through the virtual two-argument form, so the locale and the log line are added here too.
void LogManager::LogEvent(const char* name) { LogEvent(name, {}); }

std::string LogManager::number(int value) { return std::to_string(value); }
