// The rewarded video's countdown, second by second, and what may end it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plugin_fixture.h"
#include "plugins/local/local_ads.h"
#include "plugins/local/video_overlay.h"

namespace {

constexpr const char* kPlacement = "rewarded_ads_AdMob";

class RewardedCountdownTest : public PluginTest {
 protected:
  void SetUp() override {
    PluginTest::SetUp();
    ads_.configure(plugins::parse_plugin_config(R"({"android": {"Ads": {"placements": [
        {"name": "rewarded_ads_AdMob", "type": "rewarded", "unit": "test_unit", "currency": "gems", "amount": 3}]}}})"));
    ads_.setLoadSeconds(1);
    ads_.setPlaySeconds(3);
    ads_.setListener(&listener_);
    ads_.cache(kPlacement);
    run_for(1.1f);
    listener_.calls.clear();
  }
  void TearDown() override {
    ads_.setListener(nullptr);
    PluginTest::TearDown();
  }
  bool rewarded() const {
    for (const auto& call : listener_.calls)
      if (call.rfind("reward", 0) == 0) return true;
    return false;
  }
  plugins::LocalAds ads_;
};

TEST_F(RewardedCountdownTest, ShowsEverySecondAndPaysOnlyAtTheEnd) {
  ads_.show(kPlacement);
  auto* overlay = dynamic_cast<plugins::VideoOverlay*>(top_child());
  ASSERT_NE(overlay, nullptr);
  std::vector<std::string> shown = {overlay->countdownText()};
  run_for(1.0f);
  shown.push_back(overlay->countdownText());
  run_for(1.0f);
  shown.push_back(overlay->countdownText());
  EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1"}));

  run_for(0.05f);  // 2.05 s: the last second is still under way
  EXPECT_EQ(overlay->countdownText(), "1");
  EXPECT_TRUE(ads_.isShowing());
  EXPECT_FALSE(rewarded());

  run_for(1.0f);
  EXPECT_FALSE(ads_.isShowing());
  EXPECT_TRUE(rewarded());
}

TEST_F(RewardedCountdownTest, HidingAnotherPlacementLeavesTheVideoPlaying) {
  ads_.show(kPlacement);
  run_for(1.0f);
  ads_.hide("banner_ads");
  ads_.hide("");
  run_for(1.0f);
  EXPECT_TRUE(ads_.isShowing());
  EXPECT_FALSE(rewarded());
  run_for(1.1f);
  EXPECT_TRUE(rewarded());
}

}  // namespace
