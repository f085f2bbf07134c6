// The analytics log over the recording plug-in kit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "managers/game_log_manager.h"
#include "base/locales.h"
#include "platform/base/autorelease_pool.h"
#include "platform/base/ref_ptr.h"
#include "plugins/recording_plugin_kit.h"
#include "shipped_store_test.h"
#include "support/log_capture.h"

namespace {

using Calls = std::vector<std::string>;

class LogManagerTest : public ShippedStoreTest {
 protected:
  void SetUp() override {
    ShippedStoreTest::SetUp();
    plugins::PluginKit::setCurrent(&kit_);
  }
  // The manager goes first, while the plug-in kit and the store are still installed. The locale is
  // a global that the tests change, so it is put back to Russian here.
  void TearDown() override {
    log_manager_.reset();
    plugins::PluginKit::setCurrent(nullptr);
    ge_cur_locale = GE_LOCALE_RU;
    ShippedStoreTest::TearDown();
  }
  // Draining the pool at once leaves log_manager_ as the holder, so the manager's end does not
  // wait for a later drain. On a second call the new manager is created before the old one is let
  // go.
  GameLogManager& manager() {
    log_manager_ = GameLogManager::create();
    platform::AutoreleasePool::current().clear();
    return *log_manager_;
  }

  plugins::RecordingPluginKit kit_;
  platform::RefPtr<GameLogManager> log_manager_;
  LogCapture log_;
};

TEST_F(LogManagerTest, StoredConsentReachesThePluginBeforeItStarts) {
  manager();
  // A fresh store holds no consent, hence false. The order matters as much as the value: consent
  // has to come before init.
  EXPECT_EQ(kit_.calls, (Calls{"analytics.consent false", "analytics.init"}));
  kit_.clear();
  db_->updatePersonalADAllowedState(true);
  manager();
  EXPECT_EQ(kit_.calls, (Calls{"analytics.consent true", "analytics.init"}));
}

TEST_F(LogManagerTest, EveryEventCarriesOneLangOfTheCurrentLocale) {
  GameLogManager& log = manager();
  kit_.clear();
  ge_cur_locale = GE_LOCALE_EN;
  log.LogEvent("demo_shown");
  log.LogEvent("extra_time", {{"time", LogManager::number(300)}});
  // The current locale wins, so "xx" is dropped and the event carries lang=en.
  log.LogEvent("skip_word", {{"lang", "xx"}});  // a caller's own "lang" does not make a second one
  ge_cur_locale = GE_LOCALE_RU;
  log.LogEvent("bad_hint", {{"ru_word", "ЗВЕЗДА:2=НЕБО,НОЧЬ"}});
  EXPECT_EQ(kit_.calls, (Calls{
                            "analytics.event demo_shown lang=en",
                            "analytics.event extra_time lang=en time=300",
                            "analytics.event skip_word lang=en",
                            "analytics.event bad_hint lang=ru ru_word=ЗВЕЗДА:2=НЕБО,НОЧЬ",
                        }));
}

TEST_F(LogManagerTest, EventNamesAreEchoedToTheDebugLog) {
  GameLogManager& log = manager();
  // Lines written while the manager was made are dropped, leaving the event's own line to compare.
  log_.lines.clear();
  log.LogEvent("use_reward");
  EXPECT_EQ(log_.lines, (std::vector<std::string>{"STARLOOM : LogEvent use_reward"}));
}

}  // namespace
