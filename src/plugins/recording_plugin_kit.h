#pragma once
// A plug-in kit for tests: every call is remembered as one text, in order
// across the three plug-ins ("ads.cache rewarded_ads_AdMob",
// "services.unlock humanoid", "analytics.event use_reward lang=en"), and
// the listeners given are kept so the test can answer as the plug-in would.
// Nothing is delivered by itself.
#include <memory>
#include <string>
#include <vector>

#include "plugins/plugin_kit.h"

namespace plugins {

class RecordingPluginKit : public PluginKit {
 public:
  RecordingPluginKit();
  ~RecordingPluginKit() override;

  void configure(const std::string& configuration) override;
  AdsPlugin& ads() override;
  GameServicesPlugin& gameServices() override;
  AnalyticsPlugin& analytics() override;

  std::vector<std::string> calls;
  std::string configuration;
  AdsListener* ads_listener = nullptr;
  GameServicesListener* services_listener = nullptr;
  bool ad_available = false;  // what isAvailable answers

  // The calls that start with `prefix`.
  std::vector<std::string> callsStartingWith(const std::string& prefix) const;
  void clear() { calls.clear(); }

 private:
  class Ads;
  class Services;
  class Analytics;
  std::unique_ptr<Ads> ads_;
  std::unique_ptr<Services> services_;
  std::unique_ptr<Analytics> analytics_;
};

}  // namespace plugins
