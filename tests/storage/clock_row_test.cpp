// A clock row copied from the other language's game: its tag does not
// match the row's name, so the clock reads the fixed near-the-end time
// instead of the other game's seconds.
#include <gtest/gtest.h>

#include <string>

#include "store_fixture.h"

namespace {

using ClockRowTest = StoreTest;

TEST_F(ClockRowTest, ClockCopiedFromTheOtherLanguageReadsTheFallbackTime) {
  ship_all({}, {});
  ASSERT_NE(open_store(), nullptr);
  ge_cur_locale = GE_LOCALE_RU;
  store_->updateTimeState(1200);
  std::string russian = store_->getStringField(store_->settings_connection(), "settings", "ru_words_hash");
  ASSERT_FALSE(russian.empty());
  store_->updateStringField(store_->settings_connection(), "settings", "en_words_hash", russian);

  ge_cur_locale = GE_LOCALE_EN;
  EXPECT_EQ(store_->getTimeState(), 5970);
  ge_cur_locale = GE_LOCALE_RU;
  EXPECT_EQ(store_->getTimeState(), 1200);
}

}  // namespace
