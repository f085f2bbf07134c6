// The files the build ships are the ones the store expects.
#include <gtest/gtest.h>

#include "platform/resources/file_utils.h"
#include "store_fixture.h"

namespace {

// Checks the built database files themselves instead of fixture ones: first the shipped settings
// on their own, then a full install from the build's folder. The versions in the files must match
// the constants in DB, so raising one without rebuilding the other fails here.
const std::string kShippedDb = std::string(STARLOOM_ASSETS_DIR) + "/db/";

TEST(ShippedContent, SettingsHoldOnlyTheVersionRow) {
  std::string settings = kShippedDb + "settings.db";
  ASSERT_TRUE(platform::FileUtils::isRegularFile(settings));
  // One row in all: no player value may ship, or it would hide the getters' defaults.
  EXPECT_EQ(query_column(settings, "SELECT name || '=' || value FROM settings"),
            std::vector<std::string>({"version=1"}));
  EXPECT_EQ(query_column(settings, "SELECT name || ':' || type FROM pragma_table_info('settings')"),
            std::vector<std::string>({"name:TEXT", "value:TEXT"}));
  // sqlite_master lists tables, indexes, views and triggers, so 1 means the settings table alone.
  EXPECT_EQ(query_column(settings, "SELECT count(*) FROM sqlite_master"), std::vector<std::string>({"1"}));
}

class ShippedInstallTest : public StoreTest {};

TEST_F(ShippedInstallTest, FreshStartInstallsTheBuiltFilesAtTheirVersions) {
  // Must come before open_store(), which looks for the shipped files on this path.
  platform::FileUtils::instance().setSearchPaths({kShippedDb});
  ASSERT_NE(open_store(), nullptr);
  struct Case {
    const char* file;
    int version;
  };
  for (const auto& c : std::vector<Case>{{"settings.db", DB::kSettingsVersion},
                                         {"ruwords.db", DB::kRuWordsVersion},
                                         {"enwords.db", DB::kEnWordsVersion}}) {
    EXPECT_EQ(query_column(installed(c.file), "SELECT value FROM settings WHERE name = 'version'"),
              std::vector<std::string>({std::to_string(c.version)}))
        << c.file;
  }
  for (GameLocales locale : get_all_locales()) {
    // The current language decides which word base loadWordsBase() reads, so it is set before
    // loading.
    ge_cur_locale = locale;
    store_->loadWordsBase();
    DB::WordIds ids;
    store_->getWordsIds(ids);
    ASSERT_FALSE(ids.empty()) << get_locale_name(locale);
    EXPECT_FALSE(store_->getWordDescriptor(ids.front().first).isEmpty()) << get_locale_name(locale);
  }
}

}  // namespace
