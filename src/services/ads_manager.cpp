/*
 * Passes the game's requests to the ads plug-in and the plug-in's events to two handlers.
 * base_init connects the two sides and starts loading the video; after that each request turns its
 * kind into a placement and does nothing when that is empty. Dismissal and failure both end in
 * video_finished, while a reward goes to its own handler.
 */
#include "services/ads_manager.h"

#include "base/registry.h"
#include "storage/db.h"

namespace {

// The manager the plug-in calls back, so that only it takes itself off.
AdsManager* g_registered_listener = nullptr;

}  // namespace

AdsManager::~AdsManager() {
  // A newer manager may have registered since; its registration must survive the end of this one.
  if (g_registered_listener != this) return;
  plugin().setListener(nullptr);
  g_registered_listener = nullptr;
}

plugins::AdsPlugin& AdsManager::plugin() { return plugins::PluginKit::current().ads(); }

std::string AdsManager::placement_for(AdKind kind) const {
  return kind == AD_KIND_REWARDED_VIDEO ? rewarded_placement_ : std::string();
}

void AdsManager::onAdReceived(const std::string&) {}
void AdsManager::onAdFailedToReceive(const std::string&, const std::string&) { video_finished(); }
void AdsManager::onAdWillPresent(const std::string&) {}
void AdsManager::onAdDidDismiss(const std::string&) { video_finished(); }

// Calls a copy, because replacing finished_handler_ during the call would destroy the function
// being run.
void AdsManager::video_finished() {
  // The handler may set another.
  if (auto handler = finished_handler_) handler();
}
void AdsManager::onAdWillDismiss(const std::string&) {}
void AdsManager::onAdWillLeaveApplication(const std::string&) {}

void AdsManager::onReward(const std::string&, const std::string&, double amount) {
  if (reward_handler_) reward_handler_(amount);
}

void AdsManager::base_init() {
  DB* db = get_db_manager();
  // Without a store the consent passed is false. Consent and listener are set before init, so both
  // are in place when the plug-in starts.
  plugin().setConsent(db && db->getPersonalADAllowedState());
  plugin().setListener(this);
  g_registered_listener = this;
  plugin().init();
  plugin().cache(rewarded_placement_);
}

void AdsManager::showAds(AdKind kind) {
  if (std::string placement = placement_for(kind); !placement.empty()) plugin().show(placement);
}

void AdsManager::closeAds(AdKind kind) {
  if (std::string placement = placement_for(kind); !placement.empty()) plugin().hide(placement);
}

bool AdsManager::isAdReady(AdKind kind) {
  std::string placement = placement_for(kind);
  return !placement.empty() && plugin().isAvailable(placement);
}

void AdsManager::preloadAd(AdKind kind) {
  if (std::string placement = placement_for(kind); !placement.empty()) plugin().cache(placement);
}
