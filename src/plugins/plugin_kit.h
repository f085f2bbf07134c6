#pragma once
// The plug-in kit: ads, game services and analytics, as the game calls them.
//
// The kit is configured once at start-up with the configuration text (the
// deciphered plugins.json, see plugin_config.h) before any plug-in is used.
// Each plug-in takes the personal-data consent flag, then is initialised.
//
// Every listener callback runs on the main thread, from inside
// Director::step (a posted main-thread task or a timer): never inside the
// call that caused it. A listener stays registered until replaced; set
// nullptr before the listener goes away.
//
//   plugins::PluginKit& kit = plugins::PluginKit::current();
//   kit.ads().setConsent(allowed); kit.ads().setListener(this); kit.ads().init();
//   kit.ads().cache("rewarded_ads_AdMob");
#include <map>
#include <string>

#include "platform/base/current.h"

namespace plugins {

using EventParameters = std::map<std::string, std::string>;

// Connection statuses the game services report.
inline constexpr int kStatusConnected = 1000;
inline constexpr int kStatusDisconnected = 1001;  // signed out
inline constexpr int kStatusCancelled = 1002;     // the player closed the sign-in
inline constexpr int kStatusFailed = 1003;        // sign-in did not succeed

class AdsListener {
 public:
  virtual ~AdsListener() = default;
  virtual void onAdReceived(const std::string& placement) { (void)placement; }
  virtual void onAdFailedToReceive(const std::string& placement, const std::string& message) {
    (void)placement;
    (void)message;
  }
  virtual void onAdWillPresent(const std::string& placement) { (void)placement; }
  virtual void onAdDidDismiss(const std::string& placement) { (void)placement; }
  virtual void onAdWillDismiss(const std::string& placement) { (void)placement; }
  virtual void onAdWillLeaveApplication(const std::string& placement) { (void)placement; }
  // The player watched a rewarded placement to its end.
  virtual void onReward(const std::string& placement, const std::string& currency, double amount) {
    (void)placement;
    (void)currency;
    (void)amount;
  }
};

class AdsPlugin {
 public:
  virtual ~AdsPlugin() = default;
  virtual void setConsent(bool personal_ads_allowed) = 0;
  virtual void setListener(AdsListener* listener) = 0;
  virtual void init() = 0;
  // Loads a placement in advance; onAdReceived or onAdFailedToReceive
  // follows the load. A placement loading or loaded already is left as it is.
  virtual void cache(const std::string& placement) = 0;
  // Loaded and ready to show.
  virtual bool isAvailable(const std::string& placement) = 0;
  // Shows a ready placement; one that is not ready only reports a failure.
  virtual void show(const std::string& placement) = 0;
  // Takes a showing placement down early, without a reward.
  virtual void hide(const std::string& placement) = 0;
};

class GameServicesListener {
 public:
  virtual ~GameServicesListener() = default;
  // kStatusConnected once signed in; any other status means signed out.
  virtual void onConnectionStatusChanged(int status) { (void)status; }
  virtual void onScoreSubmitted(const std::string& leaderboard, long score) {
    (void)leaderboard;
    (void)score;
  }
  virtual void onIncrementalAchievementUnlocked(const std::string& name) { (void)name; }
  virtual void onIncrementalAchievementStep(const std::string& name, double step) {
    (void)name;
    (void)step;
  }
  virtual void onAchievementUnlocked(const std::string& name, bool newly_unlocked) {
    (void)name;
    (void)newly_unlocked;
  }
  // `json`: an array of objects {"id": service id, "state": 0 unlocked,
  // 1 locked}; "" with `succeeded` false when the list could not be read.
  virtual void onAchievementsLoaded(bool succeeded, const std::string& json) {
    (void)succeeded;
    (void)json;
  }
};

class GameServicesPlugin {
 public:
  virtual ~GameServicesPlugin() = default;
  virtual void setConsent(bool personal_ads_allowed) = 0;
  virtual void setListener(GameServicesListener* listener) = 0;
  virtual void init() = 0;
  // Shows the sign-in; onConnectionStatusChanged answers.
  virtual void signIn() = 0;
  virtual void signOut() = 0;
  // Leaderboards are addressed by the game's names ("leaderboard_en").
  virtual void showLeaderboard(const std::string& name) = 0;
  virtual void submitScore(const std::string& leaderboard, long score) = 0;
  virtual void showAchievements() = 0;
  // Achievements are addressed by the game's internal names ("humanoid").
  virtual void unlockAchievement(const std::string& name) = 0;
  virtual void loadAchievements(bool force_reload) = 0;
};

class AnalyticsPlugin {
 public:
  virtual ~AnalyticsPlugin() = default;
  virtual void setConsent(bool personal_data_allowed) = 0;
  virtual void init() = 0;
  virtual void logEvent(const std::string& name, const EventParameters& parameters) = 0;
};

class PluginKit {
 public:
  virtual ~PluginKit() = default;
  // The configuration text, passed on unchanged by the string manager.
  virtual void configure(const std::string& configuration) = 0;
  virtual AdsPlugin& ads() = 0;
  virtual GameServicesPlugin& gameServices() = 0;
  virtual AnalyticsPlugin& analytics() = 0;

  // The kit in use: the one set last, else the local kit made on first use.
  // The caller keeps ownership of a kit it sets; nullptr returns to the
  // local kit.
  static platform::Current<PluginKit> inUse;
  static PluginKit& current() { return inUse.get(); }
  static void setCurrent(PluginKit* kit) { inUse.set(kit); }
};

}  // namespace plugins
