#pragma once
// The kit that works offline on this machine: the rewarded-video player,
// the local game-services account and the analytics file. Its providers
// are reachable for set-up (delays, offline, sign-in outcome).
#include <string>

#include "plugins/local/local_ads.h"
#include "plugins/local/local_analytics.h"
#include "plugins/local/local_game_services.h"
#include "plugins/plugin_kit.h"

namespace plugins {

class LocalPluginKit : public PluginKit {
 public:
  // The process-wide local kit, the one PluginKit::current() falls back to;
  // the desktop program sets its providers up through it.
  static LocalPluginKit& instance();

  // A text that is not JSON is logged and leaves the defaults.
  void configure(const std::string& configuration) override;
  LocalAds& ads() override { return ads_; }
  LocalGameServices& gameServices() override { return game_services_; }
  LocalAnalytics& analytics() override { return analytics_; }

 private:
  LocalAds ads_;
  LocalGameServices game_services_;
  LocalAnalytics analytics_;
};

}  // namespace plugins
