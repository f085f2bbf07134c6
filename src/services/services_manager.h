#pragma once
// The game-services manager: sign-in, the leaderboard of the current
// language, and the achievement list kept locally in the settings store and
// mirrored to the game-services plug-in.
//
// Local first: achievements unlock and are saved ("0:13:19:", see
// achievements_state_text.h) whether or not the player is signed in; only
// while signed in do unlocks, scores and the list screens reach the
// service. Asking for the leaderboard or the achievement list while signed
// out starts a sign-in and shows the screen once the connection callback
// reports kStatusConnected; of the two, only the one asked for last.
//
// Uses the store of get_db_manager() and the configuration text of
// get_string_manager(); both must exist before base_init (create() fails
// without a store). Plug-in callbacks arrive on the main thread.
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/base/ref.h"
#include "plugins/plugin_kit.h"

class ServicesManager : public platform::Ref, public plugins::GameServicesListener {
 public:
  struct achievement_record {
    std::string name;  // internal name
    bool unlocked = false;
  };
  using OnLoadListener = std::function<void()>;
  using OnUnlockListener = std::function<void(std::size_t achievement)>;

  ~ServicesManager() override;

  // Consent to the plug-in, the name and service indexes, the stored list,
  // the plug-in's listener and initialisation, then the automatic sign-in.
  virtual bool base_init();
  virtual bool is_signed_in() { return signed_in_; }
  virtual void sign_in();
  virtual void sign_out();
  virtual void show_leader_board();
  virtual void submit_score(int score);
  virtual void show_achievements();
  // Unlocks locally and saves; signed in, the service unlocks it too;
  // signed out with the last known login state false, the on-unlock
  // listener shows the game's notice. Already unlocked or out of range: nothing.
  virtual void unlock_achievement(std::size_t achievement);
  virtual bool is_achievement_unlocked(std::size_t achievement);
  virtual std::size_t get_all_achievements_count() { return achievements_.size(); }
  virtual std::size_t get_unlocked_achievements_count();
  virtual void load_achievements();
  virtual void set_onload_achievement_listener(OnLoadListener listener) { on_load_ = std::move(listener); }
  virtual void set_onunlock_achievement_listener(OnUnlockListener listener) { on_unlock_ = std::move(listener); }

  void onConnectionStatusChanged(int status) override;
  void onScoreSubmitted(const std::string& leaderboard, long score) override;
  void onIncrementalAchievementUnlocked(const std::string& name) override;
  void onIncrementalAchievementStep(const std::string& name, double step) override;
  void onAchievementUnlocked(const std::string& name, bool newly_unlocked) override;
  // Merges the service's list into the local flags (not saved until the
  // next unlock) and pushes local unlocks the service lacks; then the
  // on-load listener.
  void onAchievementsLoaded(bool succeeded, const std::string& json) override;

 protected:
  ServicesManager() = default;

  std::vector<std::string> leaderboard_names_;  // by GameLocales
  std::vector<achievement_record> achievements_;

 private:
  plugins::GameServicesPlugin& plugin();
  void build_service_index();
  void load_local_list();
  void save_local_list();
  void merge_service_entry(std::size_t achievement, bool unlocked_on_service);
  const std::string& current_leaderboard() const;

  bool signed_in_ = false;
  bool pending_leaderboard_ = false;
  bool pending_achievements_ = false;
  std::map<std::string, std::size_t> name_index_;
  std::map<std::string, std::size_t> service_index_;
  OnLoadListener on_load_;
  OnUnlockListener on_unlock_;
};
