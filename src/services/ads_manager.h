#pragma once
// The ads manager: the one object that talks to the ads plug-in. It loads
// the rewarded video in advance, tells whether it is ready, shows it, and
// hands the plug-in's reward notification to the reward handler.
//
// Only the rewarded video (kind 3, placement "rewarded_ads_AdMob") exists;
// calls with any other kind do nothing (isAdReady answers false).
// The plug-in calls back on the main thread, so the handler may change the
// game and the running scene.
//
// The video-finished handler runs once a shown video is gone: dismissed
// (after its reward, if any) or failed to show.
#include <functional>
#include <string>

#include "platform/base/ref.h"
#include "plugins/plugin_kit.h"

enum AdKind : int {
  AD_KIND_REWARDED_VIDEO = 3,
};

class AdsManager : public platform::Ref, public plugins::AdsListener {
 public:
  using RewardHandler = std::function<void(double amount)>;
  static constexpr const char* kRewardedPlacement = "rewarded_ads_AdMob";

  ~AdsManager() override;

  void onAdReceived(const std::string& placement) override;
  void onAdFailedToReceive(const std::string& placement, const std::string& message) override;
  void onAdWillPresent(const std::string& placement) override;
  void onAdDidDismiss(const std::string& placement) override;
  void onAdWillDismiss(const std::string& placement) override;
  void onAdWillLeaveApplication(const std::string& placement) override;
  // Calls the reward handler with the amount, when one is set.
  void onReward(const std::string& placement, const std::string& currency, double amount) override;

  // The stored consent, the listener, the plug-in's initialisation, then
  // caching the rewarded placement.
  virtual void base_init();
  virtual void showAds(AdKind kind);
  virtual void closeAds(AdKind kind);
  virtual bool isAdReady(AdKind kind);
  virtual void preloadAd(AdKind kind);
  virtual void set_on_reward_received_handler(RewardHandler handler) { reward_handler_ = std::move(handler); }
  virtual void set_on_video_finished_handler(std::function<void()> handler) { finished_handler_ = std::move(handler); }

 protected:
  AdsManager() = default;

 private:
  plugins::AdsPlugin& plugin();
  // The placement for a kind, or "" for kinds the game has none of.
  std::string placement_for(AdKind kind) const;

  std::string rewarded_placement_ = kRewardedPlacement;
  void video_finished();

  RewardHandler reward_handler_;
  std::function<void()> finished_handler_;
};
