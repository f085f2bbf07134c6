/*
 * Keeps the achievement flags locally and exchanges them with the game-services plug-in. base_init
 * reads the stored flags and builds the lookup tables before it registers as listener, so a
 * callback finds both ready. After that signed_in_ follows onConnectionStatusChanged alone: calls
 * made while it is false are dropped, handled locally, or, for the two screens, remembered in a
 * pending flag that the next connection serves. A connection also requests the service's list,
 * which onAchievementsLoaded merges so that an unlock known to either side survives.
 */
#include "services/services_manager.h"

#include "managers/device_utils.h"
#include "base/locales.h"
#include "base/registry.h"
#include "plugins/plugin_config.h"
#include "services/achievements_state_text.h"
#include "services/service_achievements_list.h"
#include "storage/db.h"
#include "storage/store_guard.h"
#include "text/game_string_manager.h"

namespace {

// The manager the plug-in calls back, so that only it takes itself off.
ServicesManager* g_registered_listener = nullptr;

}  // namespace

ServicesManager::~ServicesManager() {
  // A manager that never got through base_init, or was followed by a later one, must not clear a
  // listener that isn't its own.
  if (g_registered_listener != this) return;
  plugin().setListener(nullptr);
  g_registered_listener = nullptr;
}

plugins::GameServicesPlugin& ServicesManager::plugin() { return plugins::PluginKit::current().gameServices(); }

bool ServicesManager::base_init() {
  DB* db = get_db_manager();
  if (!db) return false;
  // Consent is set before the plug-in's init(); a store that fails to answer counts as no consent.
  plugin().setConsent(guarded_or("getPersonalADAllowedState", false, [db] { return db->getPersonalADAllowedState(); }));
  name_index_.clear();
  // achievements_ has to be filled before base_init runs: this index and the flags read below are
  // sized by it. A name that occurs twice keeps its last position.
  for (size_t value = 0; value < achievements_.size(); ++value) name_index_[achievements_[value].name] = value;
  build_service_index();
  load_local_list();
  plugin().setListener(this);
  g_registered_listener = this;
  plugin().init();
  bool wants_sign_in = guarded_or("getNeedSignInState", false,
                                  [db] { return db->hasNeedSignInState() && db->getNeedSignInState(true); });
  // With no recorded need-sign-in state there is no automatic sign-in. With it recorded as true,
  // being offline still allows the attempt if the last login state was true.
  if (wants_sign_in && (isInternetAvailable() ||
                        guarded_or("getGameServicesLoginState", false, [db] { return db->getGameServicesLoginState(); }))) {
    sign_in();
  }
  return true;
}

// Joins two tables by internal name: the configuration gives service id and name, name_index_
// gives name and position. It therefore has to run after name_index_ is filled; names the game
// doesn't have are left out.
void ServicesManager::build_service_index() {
  service_index_.clear();
  GameStringManager* strings = get_string_manager();
  if (!strings) return;
  for (const plugins::NamedId& entry : plugins::parse_plugin_config(strings->get_plugin_config()).achievements) {
    auto known = name_index_.find(entry.name);
    if (known != name_index_.end()) service_index_[entry.id] = known->second;
  }
}

void ServicesManager::load_local_list() {
  // Flags start locked, so a position the stored text doesn't set stays locked. The store pointer
  // is used unchecked below because base_init has already returned when there is none.
  std::vector<bool> flags(achievements_.size(), false);
  DB* db = get_db_manager();
  read_achievements_state(guarded_or("getAchievementsState", std::string(), [&] { return db->getAchievementsState(); }),
                          flags);
  for (size_t value = 0; value < flags.size(); ++value) achievements_[value].unlocked = flags[value];
}

// Writes the whole list by position, without names, so reordering achievements_ would hand saved
// unlocks to other achievements.
void ServicesManager::save_local_list() {
  std::vector<bool> flags;
  for (const achievement_record& record : achievements_) flags.push_back(record.unlocked);
  if (DB* db = get_db_manager()) {
    guarded("updateAchievementsState", [&] { db->updateAchievementsState(format_achievements_state(flags).c_str()); });
  }
}

const std::string& ServicesManager::current_leaderboard() const {
  static const std::string none;
  // English takes entry 1 and any other language entry 0. A list too short for the index yields
  // the static empty name, which keeps the returned reference valid.
  size_t index = ge_cur_locale == GE_LOCALE_EN ? 1 : 0;
  return index < leaderboard_names_.size() ? leaderboard_names_[index] : none;
}

void ServicesManager::sign_in() {
  if (!signed_in_) plugin().signIn();
}

void ServicesManager::sign_out() {
  if (signed_in_) plugin().signOut();
}

void ServicesManager::show_leader_board() {
  if (signed_in_) {
    plugin().showLeaderboard(current_leaderboard());
    return;
  }
  sign_in();
  // The flag outlives a sign-in that doesn't connect, so a later connection still opens the
  // screen.
  pending_leaderboard_ = true;
  pending_achievements_ = false;  // the latest request is the one shown
}

void ServicesManager::submit_score(int score) {
  // A score submitted while signed out is dropped, not queued.
  if (signed_in_) plugin().submitScore(current_leaderboard(), score);
}

void ServicesManager::show_achievements() {
  if (signed_in_) {
    plugin().showAchievements();
    return;
  }
  sign_in();
  pending_achievements_ = true;
  pending_leaderboard_ = false;
}

void ServicesManager::unlock_achievement(size_t achievement) {
  // Returning early on a repeat also avoids a second save and a second notice.
  if (achievement >= achievements_.size() || achievements_[achievement].unlocked) return;
  achievements_[achievement].unlocked = true;
  if (signed_in_) {
    plugin().unlockAchievement(achievements_[achievement].name);
  } else {
    DB* db = get_db_manager();
    bool known_logged_in =
        db && guarded_or("getGameServicesLoginState", false, [&] { return db->getGameServicesLoginState(); });
    // A player recorded as logged in gets no notice: the unlock reaches the service through
    // merge_service_entry once a list is loaded. Without a store the login state counts as false
    // and the listener runs.
    if (!known_logged_in && on_unlock_) on_unlock_(achievement);
  }
  save_local_list();
}

bool ServicesManager::is_achievement_unlocked(size_t achievement) {
  return achievement < achievements_.size() && achievements_[achievement].unlocked;
}

size_t ServicesManager::get_unlocked_achievements_count() {
  size_t count = 0;
  for (const achievement_record& record : achievements_) count += record.unlocked ? 1 : 0;
  return count;
}

void ServicesManager::load_achievements() {
  if (signed_in_) plugin().loadAchievements(false);
}

void ServicesManager::onConnectionStatusChanged(int status) {
  signed_in_ = status == plugins::kStatusConnected;
  DB* db = get_db_manager();
  if (signed_in_) {
    if (db) {
      guarded("updateNeedSignInState", [&] { db->updateNeedSignInState(true); });
      guarded("updateGameServicesLoginState", [&] { db->updateGameServicesLoginState(true); });
    }
    load_achievements();
  } else if (db) {
    guarded("updateNeedSignInState", [&] {
      // False is written only when nothing is recorded yet. A player who has connected once keeps
      // true through later disconnections, so base_init goes on trying to sign in.
      if (!db->hasNeedSignInState()) db->updateNeedSignInState(false);
    });
    guarded("updateGameServicesLoginState", [&] { db->updateGameServicesLoginState(false); });
  }
  if (!signed_in_) return;
  if (pending_leaderboard_) {
    // Cleared before the call, so one request opens one screen; signed_in_ is already true here,
    // and the call goes straight to the plug-in.
    pending_leaderboard_ = false;
    show_leader_board();
  } else if (pending_achievements_) {
    pending_achievements_ = false;
    show_achievements();
  }
}

void ServicesManager::onScoreSubmitted(const std::string&, long) {}
void ServicesManager::onIncrementalAchievementUnlocked(const std::string&) {}
void ServicesManager::onIncrementalAchievementStep(const std::string&, double) {}
void ServicesManager::onAchievementUnlocked(const std::string&, bool) {}

void ServicesManager::onAchievementsLoaded(bool succeeded, const std::string& json) {
  (void)succeeded;  // a failed load comes without a list, which is skipped below
  std::string refusal;
  std::optional<std::vector<service_achievement>> entries;
  // A refused text leaves entries empty: nothing is merged, yet the on-load listener below still
  // runs.
  if (!json.empty() && !(entries = parse_service_achievements(json, refusal))) {
    game_log("services: the achievements list is refused (" + refusal + ")");
  }
  for (const service_achievement& entry : entries.value_or(std::vector<service_achievement>())) {
    auto known = service_index_.find(entry.id);
    if (known == service_index_.end() || known->second >= achievements_.size()) continue;
    merge_service_entry(known->second, entry.unlocked);
  }
  if (on_load_) on_load_();
}

// An unlock is never taken back. Locked here and unlocked there unlocks it here; unlocked here and
// locked there sends it to the service; when both agree nothing changes.
void ServicesManager::merge_service_entry(size_t achievement, bool unlocked_on_service) {
  achievement_record& record = achievements_[achievement];
  if (!record.unlocked) {
    record.unlocked = unlocked_on_service;
  } else if (!unlocked_on_service) {
    plugin().unlockAchievement(record.name);
  }
}
