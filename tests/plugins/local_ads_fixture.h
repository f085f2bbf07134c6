#pragma once
// The local ads plug-in with one rewarded placement that loads in 1 s and
// plays for 3 s, its callbacks recorded by the plug-in fixture's listener.
#include <string>

#include "plugin_fixture.h"
#include "plugins/local/local_ads.h"

inline constexpr const char* kPlacement = "rewarded_ads_AdMob";

class LocalAdsTest : public PluginTest {
 protected:
  void SetUp() override {
    PluginTest::SetUp();
    ads_.configure(plugins::parse_plugin_config(R"({"android": {"Ads": {"placements": [
        {"name": "rewarded_ads_AdMob", "type": "rewarded", "unit": "test_unit", "currency": "gems", "amount": 3}]}}})"));
    ads_.setLoadSeconds(1);
    ads_.setPlaySeconds(3);
    ads_.setListener(&listener_);
    ads_.init();
  }
  void TearDown() override {
    ads_.setListener(nullptr);
    PluginTest::TearDown();
  }
  // The placement cached and ready, the calls so far forgotten.
  void load() {
    ads_.cache(kPlacement);
    run_for(1.1f);
    listener_.calls.clear();
  }
  int rewards() const {
    int count = 0;
    for (const auto& call : listener_.calls) count += call.rfind("reward", 0) == 0;
    return count;
  }
  plugins::LocalAds ads_;
};
