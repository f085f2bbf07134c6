/*
 * Sets up and takes down the globals that the services manager runs on: search paths, HTTP client,
 * plug-in kit, locale, and the registered store and strings. SetUp makes no manager, so a test can
 * first seed the store or write a configuration and then call make_manager. The RefPtr members own
 * the objects; the g_ pointers just point at them and have to be renewed or cleared along with
 * them.
 */
#include "services_fixture.h"

#include "managers/device_utils.h"
#include "base/locales.h"
#include "base/registry.h"
#include "platform/base/autorelease_pool.h"
#include "platform/resources/file_utils.h"
#include "platform/runtime/director.h"
#include "support/temp_dir.h"

void ServicesTest::SetUp() {
  config_dir_ = dir_.folder("config");
  auto& files = platform::FileUtils::instance();
  // The test's own folder comes first, so a configuration written by write_config is found ahead
  // of the shipped one.
  files.setSearchPaths({config_dir_, std::string(STARLOOM_ASSETS_DIR) + "/db"});
  platform::Director::getInstance()->reset();
  platform::HttpClient::setCurrent(&http_);
  plugins::PluginKit::setCurrent(&kit_);
  ge_cur_locale = GE_LOCALE_EN;

  fresh_store();
  strings_ = GameStringManager::create();
  ASSERT_TRUE(strings_);
  g_stringManager = strings_.get();
  platform::AutoreleasePool::current().clear();
}

void ServicesTest::TearDown() {
  // The manager goes before the store, strings and kit that it works with.
  manager_.reset();
  g_servicesManager = nullptr;
  g_stringManager = nullptr;
  g_dbManager = nullptr;
  strings_.reset();
  store_.reset();
  platform::AutoreleasePool::current().clear();
  plugins::PluginKit::setCurrent(nullptr);
  platform::HttpClient::setCurrent(nullptr);
  auto& files = platform::FileUtils::instance();
  files.setSearchPaths({});
  files.setWritablePath("");
  ge_cur_locale = GE_LOCALE_RU;
}

void ServicesTest::fresh_store() {
  // The running number gives each store a folder of its own, so nothing saved by an earlier one is
  // read back.
  platform::FileUtils::instance().setWritablePath(dir_.folder("writable" + std::to_string(stores_++)));
  store_ = new CountsDB;
  store_->release();  // the RefPtr keeps the one reference
  ASSERT_TRUE(store_->init());
  g_dbManager = store_.get();
}

GameServicesManager* ServicesTest::make_manager() {
  manager_ = GameServicesManager::create();
  platform::AutoreleasePool::current().clear();
  g_servicesManager = manager_.get();
  return manager_.get();
}

void ServicesTest::write_config(const std::string& json) {
  std::string enciphered;
  strings_->encryptAnyString(json, enciphered);
  ASSERT_TRUE(platform::FileUtils::writeFile(config_dir_ + StringManager::kPluginConfigFile, enciphered));
}

void ServicesTest::set_internet(bool available) {
  check_for_internet();
  // Answers whatever is pending, including a request left from an earlier probe.
  while (http_.pending() > 0) {
    http_.answerNext(available ? platform::RecordingHttpClient::ok() : platform::RecordingHttpClient::failure());
  }
}

std::set<size_t> ServicesTest::unlocked() const {
  std::set<size_t> values;
  for (size_t value = 0; value < manager_->get_all_achievements_count(); ++value) {
    if (manager_->is_achievement_unlocked(value)) values.insert(value);
  }
  return values;
}
