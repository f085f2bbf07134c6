/*
 * Drives the local ads provider through caching, showing, hiding and going offline, and compares
 * its callbacks, recorded as text. load() caches the placement, steps past its 1 s load and clears
 * the record, so later expectations list only what the show caused. A show puts an overlay on the
 * running scene, and the reward comes only if the 3 s of play run out.
 */
#include "plugins/local/local_ads.h"

#include <vector>

#include "local_ads_fixture.h"
#include "plugins/local/video_overlay.h"

namespace {

using Calls = std::vector<std::string>;

TEST_F(LocalAdsTest, APlacementIsReadyAShortTimeAfterCaching) {
  EXPECT_FALSE(ads_.isAvailable(kPlacement));
  ads_.cache(kPlacement);
  run_for(0.5f);
  EXPECT_FALSE(ads_.isAvailable(kPlacement));
  // Five frames and then six make 1.1 s, just past the 1 s load.
  run_for(0.6f);
  EXPECT_TRUE(ads_.isAvailable(kPlacement));
  EXPECT_EQ(listener_.calls, Calls{"received rewarded_ads_AdMob"});
}

TEST_F(LocalAdsTest, AShowCoversTheSceneCountsDownAndRewardsOnce) {
  load();
  ads_.show(kPlacement);
  EXPECT_TRUE(listener_.calls.empty());
  auto* overlay = dynamic_cast<plugins::VideoOverlay*>(top_child());
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(overlay->countdownText(), "3");
  EXPECT_FALSE(ads_.isAvailable(kPlacement));

  run_for(1.05f);
  EXPECT_EQ(overlay->countdownText(), "2");
  tap_centre();  // no skipping, and nothing below is touched or hears the back key
  press_back();
  EXPECT_EQ(touches_below(), 0);
  EXPECT_EQ(keys_below(), 0);
  EXPECT_TRUE(ads_.isShowing());
  EXPECT_EQ(rewards(), 0);

  // This passes the 3 s mark and the overlay leaves the scene, so the raw pointer taken above is
  // not used from here on.
  run_for(2);
  EXPECT_EQ(listener_.calls, (Calls{"present rewarded_ads_AdMob", "dismissing rewarded_ads_AdMob",
                                    "reward rewarded_ads_AdMob gems 3", "dismissed rewarded_ads_AdMob"}));
  EXPECT_EQ(scene_->getChildrenCount(), 0u);
  EXPECT_TRUE(listener_.on_main_thread_only);

  run_for(5);
  ads_.show(kPlacement);  // not cached again: no second reward
  run_for(5);
  EXPECT_EQ(rewards(), 1);
  EXPECT_EQ(listener_.calls.back(), "failed rewarded_ads_AdMob (not ready)");
  tap_centre();
  press_back();
  EXPECT_EQ(touches_below(), 1);
  EXPECT_EQ(keys_below(), 2);
}

TEST_F(LocalAdsTest, NoRewardWithoutAReadyPlacementOrWhenHidden) {
  ads_.show(kPlacement);
  run_for(5);
  EXPECT_EQ(listener_.calls, Calls{"failed rewarded_ads_AdMob (not ready)"});

  listener_.calls.clear();
  load();
  ads_.show(kPlacement);
  run_for(1);
  listener_.calls.clear();
  ads_.hide(kPlacement);
  // Only 1 s of 3 had played; 5 s more would bring out a reward that hiding had merely left
  // pending.
  run_for(5);
  EXPECT_EQ(listener_.calls, (Calls{"dismissing rewarded_ads_AdMob", "dismissed rewarded_ads_AdMob"}));
  EXPECT_TRUE(listener_.on_main_thread_only);
  EXPECT_FALSE(ads_.isShowing());
  EXPECT_EQ(scene_->getChildrenCount(), 0u);
}

TEST_F(LocalAdsTest, OfflineNothingLoads) {
  ads_.setOnline(false);
  ads_.cache(kPlacement);
  // Twice the load time, so a load that was only late would show up.
  run_for(2);
  EXPECT_FALSE(ads_.isAvailable(kPlacement));
  EXPECT_EQ(listener_.calls, Calls{"failed rewarded_ads_AdMob (offline)"});

  ads_.setOnline(true);  // back online, a new cache loads
  load();
  EXPECT_TRUE(ads_.isAvailable(kPlacement));
}

}  // namespace
