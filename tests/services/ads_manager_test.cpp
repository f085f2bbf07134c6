/*
 * Runs the ads manager against the recording plug-in kit, whose call list shows what reaches the
 * plug-in and in which order. The tests seed consent through the fixture's store and create the
 * manager with make_ads. Events travel the other way, through the listener that the manager
 * registers with the kit at creation.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/base/autorelease_pool.h"
#include "services/game_ads_manager.h"
#include "services_fixture.h"

namespace {

using Calls = std::vector<std::string>;

class AdsManagerTest : public ServicesTest {
 protected:
  GameAdsManager* make_ads() {
    ads_ = GameAdsManager::create();
    return ads_.get();
  }
  // The manager is let go before the base class unregisters the kit, because its end takes it off
  // the kit as listener.
  void TearDown() override {
    ads_.reset();
    ServicesTest::TearDown();
  }
  platform::RefPtr<GameAdsManager> ads_;
};

TEST_F(AdsManagerTest, StartsWithTheStoredConsentThenCachesTheRewardedVideo) {
  for (bool consent : {false, true}) {
    store_->updatePersonalADAllowedState(consent);
    kit_.clear();
    make_ads();
    EXPECT_EQ(kit_.calls, (Calls{consent ? "ads.consent true" : "ads.consent false", "ads.listener", "ads.init",
                                 "ads.cache rewarded_ads_AdMob"}));
    EXPECT_EQ(kit_.ads_listener, ads_.get());
  }
}

TEST_F(AdsManagerTest, RewardedKindReachesThePlacementOtherKindsNothing) {
  make_ads();
  kit_.clear();
  EXPECT_FALSE(ads_->isAdReady(AD_KIND_REWARDED_VIDEO));
  kit_.ad_available = true;
  EXPECT_TRUE(ads_->isAdReady(AD_KIND_REWARDED_VIDEO));
  ads_->preloadAd(AD_KIND_REWARDED_VIDEO);
  ads_->showAds(AD_KIND_REWARDED_VIDEO);
  ads_->closeAds(AD_KIND_REWARDED_VIDEO);
  // These three kinds have no placement, so the call list below holds nothing from them.
  EXPECT_FALSE(ads_->isAdReady(AdKind(1)));
  ads_->showAds(AdKind(0));
  ads_->preloadAd(AdKind(2));
  EXPECT_EQ(kit_.calls,
            (Calls{"ads.available rewarded_ads_AdMob", "ads.available rewarded_ads_AdMob",
                   "ads.cache rewarded_ads_AdMob", "ads.show rewarded_ads_AdMob", "ads.hide rewarded_ads_AdMob"}));
}

TEST_F(AdsManagerTest, RewardGoesToTheLatestHandlerWithItsAmount) {
  make_ads();
  kit_.ads_listener->onReward("rewarded_ads_AdMob", "coins", 10);  // no handler yet: dropped
  std::vector<double> first, second;
  ads_->set_on_reward_received_handler([&](double amount) { first.push_back(amount); });
  // An amount of zero is still a reward and reaches the handler.
  kit_.ads_listener->onReward("rewarded_ads_AdMob", "coins", 0);
  ads_->set_on_reward_received_handler([&](double amount) { second.push_back(amount); });
  // The placement name makes no difference to the reward, while the dismissal that follows brings
  // none.
  kit_.ads_listener->onReward("other", "", 1);
  kit_.ads_listener->onAdDidDismiss("rewarded_ads_AdMob");
  EXPECT_EQ(first, std::vector<double>{0});
  EXPECT_EQ(second, std::vector<double>{1});
}

TEST_F(AdsManagerTest, ItsEndTakesItOffThePlugInUnlessANewerOneListens) {
  make_ads();
  platform::RefPtr<GameAdsManager> older = ads_;
  make_ads();
  // Drops references the pool may still hold, so that the reset below really ends the older
  // manager.
  platform::AutoreleasePool::current().clear();
  older.reset();
  EXPECT_EQ(kit_.ads_listener, ads_.get());
  ads_.reset();
  EXPECT_EQ(kit_.ads_listener, nullptr);
}

}  // namespace
