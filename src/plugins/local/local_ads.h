#pragma once
// The rewarded-video stand-in. A cached placement is ready `load seconds`
// later (onAdReceived); offline it fails instead (onAdFailedToReceive).
// show() of a ready placement covers the running scene with a full-screen
// overlay that counts down `play seconds` and swallows every touch, then
// reports the reward once (placement, currency, amount from the
// configuration) and the dismissal; the placement must be cached again.
// show() of a placement that is not ready reports only a failure.
#include <string>
#include <unordered_map>

#include "platform/base/ref_ptr.h"
#include "plugins/local/delayed_calls.h"
#include "plugins/plugin_config.h"
#include "plugins/plugin_kit.h"

namespace plugins {

class VideoOverlay;

class LocalAds : public AdsPlugin {
 public:
  LocalAds();
  ~LocalAds() override;

  void configure(const PluginConfig& config) { config_ = config; }
  void setLoadSeconds(float seconds) { load_seconds_ = seconds; }
  void setPlaySeconds(int seconds) { play_seconds_ = seconds; }
  // Offline nothing loads: the game's path without videos.
  void setOnline(bool online) { online_ = online; }
  bool isShowing() const { return !showing_.empty(); }
  bool consent() const { return consent_; }

  void setConsent(bool personal_ads_allowed) override { consent_ = personal_ads_allowed; }
  void setListener(AdsListener* listener) override { listener_ = listener; }
  void init() override {}
  void cache(const std::string& placement) override;
  bool isAvailable(const std::string& placement) override;
  void show(const std::string& placement) override;
  void hide(const std::string& placement) override;

 private:
  enum class State { Idle, Loading, Ready };

  void finish_loading(const std::string& placement);
  void tick();
  void finish_showing(bool rewarded);
  void report_failure(const std::string& placement, const std::string& message);

  PluginConfig config_;
  AdsListener* listener_ = nullptr;
  bool consent_ = false;
  bool online_ = true;
  float load_seconds_ = 1.0f;
  int play_seconds_ = 5;
  std::unordered_map<std::string, State> states_;
  std::string showing_;  // the placement on screen, "" when none
  int seconds_left_ = 0;
  platform::RefPtr<VideoOverlay> overlay_;
  DelayedCalls calls_;
};

}  // namespace plugins
