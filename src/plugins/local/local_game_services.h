#pragma once
// The game-services stand-in: one local account kept in
// "local_game_services.db" in the writable folder.
//
// signIn() answers `sign-in seconds` later with kStatusConnected, or with
// kStatusCancelled / kStatusFailed when so set; signOut() answers
// kStatusDisconnected in the next frame. While signed in: scores keep the
// best per leaderboard and account; achievements unlock by internal name
// (stored by the service id the configuration gives it; unknown names are
// ignored) and, when newly unlocked, show the service's own notice over
// the running scene (unlock_banner.h); loadAchievements answers the JSON
// array of every configured achievement; showLeaderboard / showAchievements
// open a list over the running scene, closed by a tap or the back key. Signed out, everything
// but signIn is ignored (loadAchievements answers a failure). A store that
// cannot be opened or written is logged and the call answers as failed.
#include <memory>
#include <string>
#include <vector>

#include "platform/base/ref_ptr.h"
#include "plugins/local/delayed_calls.h"
#include "plugins/plugin_config.h"
#include "plugins/plugin_kit.h"

namespace plugins {

class ListOverlay;
class LocalServicesStore;
class UnlockBanner;

class LocalGameServices : public GameServicesPlugin {
 public:
  enum class SignInOutcome { Succeeds, Cancelled, Fails };
  static constexpr const char* kStoreFile = "local_game_services.db";

  LocalGameServices();
  ~LocalGameServices() override;

  void configure(const PluginConfig& config) { config_ = config; }
  void setSignInOutcome(SignInOutcome outcome) { outcome_ = outcome; }
  void setSignInSeconds(float seconds) { sign_in_seconds_ = seconds; }
  bool isSignedIn() const { return signed_in_; }
  bool consent() const { return consent_; }
  // The open list, or nullptr.
  ListOverlay* overlay() const { return overlay_.get(); }
  // The unlock notice on the running scene, or nullptr.
  UnlockBanner* banner() const;

  void setConsent(bool personal_ads_allowed) override { consent_ = personal_ads_allowed; }
  void setListener(GameServicesListener* listener) override { listener_ = listener; }
  void init() override;
  void signIn() override;
  void signOut() override;
  void showLeaderboard(const std::string& name) override;
  void submitScore(const std::string& leaderboard, long score) override;
  void showAchievements() override;
  void unlockAchievement(const std::string& name) override;
  void loadAchievements(bool force_reload) override;

 private:
  void finish_sign_in();
  void report_status(int status);
  std::string achievements_json();
  void open_list(const std::string& title, const std::vector<std::string>& lines);
  void announce_unlock(const std::string& name);
  LocalServicesStore* store();

  PluginConfig config_;
  GameServicesListener* listener_ = nullptr;
  bool consent_ = false;
  bool signed_in_ = false;
  SignInOutcome outcome_ = SignInOutcome::Succeeds;
  float sign_in_seconds_ = 0.5f;
  std::unique_ptr<LocalServicesStore> store_;
  platform::RefPtr<ListOverlay> overlay_;
  platform::RefPtr<UnlockBanner> banner_;
  DelayedCalls calls_;
};

}  // namespace plugins
