// The rewarded video's countdown, second by second, and what may end it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "local_ads_fixture.h"
#include "plugins/local/video_overlay.h"

namespace {

class RewardedCountdownTest : public LocalAdsTest {
 protected:
  void SetUp() override {
    LocalAdsTest::SetUp();
    // Comes after the base set-up, which configures the placement and sets the load time that
    // load() waits out.
    load();
  }
  bool rewarded() const { return rewards() > 0; }
};

TEST_F(RewardedCountdownTest, ShowsEverySecondAndPaysOnlyAtTheEnd) {
  ads_.show(kPlacement);
  auto* overlay = dynamic_cast<plugins::VideoOverlay*>(top_child());
  ASSERT_NE(overlay, nullptr);
  std::vector<std::string> shown = {overlay->countdownText()};
  // The text is the remaining time rounded up: 3 s, 2 s and 1 s left read 3, 2 and 1.
  run_for(1.0f);
  shown.push_back(overlay->countdownText());
  run_for(1.0f);
  shown.push_back(overlay->countdownText());
  EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1"}));

  // Whole frames are stepped, so this is one frame of 0.1 s; the 0.9 s left still read as 1.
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
  // 3.1 s in all, so the hides neither stopped the countdown nor started it again.
  run_for(1.1f);
  EXPECT_TRUE(rewarded());
}

}  // namespace
