// The analytics log over the recording plug-in kit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game_log_manager.h"
#include "app/locales.h"
#include "app/registry.h"
#include "platform/base/autorelease_pool.h"
#include "platform/base/log.h"
#include "platform/base/ref_ptr.h"
#include "platform/resources/file_utils.h"
#include "plugins/recording_plugin_kit.h"
#include "storage/db.h"
#include "support/temp_dir.h"

namespace {

using Calls = std::vector<std::string>;

class LogManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& files = platform::FileUtils::instance();
    files.setSearchPaths({std::string(STARLOOM_ASSETS_DIR) + "/db/"});
    files.setWritablePath(dir_.path());
    db_ = DB::create();
    ASSERT_TRUE(db_);
    g_dbManager = db_.get();
    plugins::PluginKit::setCurrent(&kit_);
    platform::setLogSink([this](const std::string& line) { log_.push_back(line); });
  }
  void TearDown() override {
    log_manager_.reset();
    g_dbManager = nullptr;
    db_.reset();
    plugins::PluginKit::setCurrent(nullptr);
    platform::setLogSink(nullptr);
    ge_cur_locale = GE_LOCALE_RU;
    auto& files = platform::FileUtils::instance();
    files.setSearchPaths({});
    files.setWritablePath("");
  }
  GameLogManager& manager() {
    log_manager_ = GameLogManager::create();
    platform::AutoreleasePool::current().clear();
    return *log_manager_;
  }

  TempDir dir_;
  plugins::RecordingPluginKit kit_;
  platform::RefPtr<DB> db_;
  platform::RefPtr<GameLogManager> log_manager_;
  std::vector<std::string> log_;
};

TEST_F(LogManagerTest, StoredConsentReachesThePluginBeforeItStarts) {
  manager();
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
  log_.clear();
  log.LogEvent("use_reward");
  EXPECT_EQ(log_, (std::vector<std::string>{"STARLOOM : LogEvent use_reward"}));
}

}  // namespace
