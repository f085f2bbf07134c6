/*
 * Checks the locale order and names, then the choice of a start locale from a device language.
 * Some languages settle the choice alone and others leave it to the host activity, so the fixture
 * installs a recording activity that supplies the answer and shows whether it was asked.
 */
#include "base/locales.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "managers/device_utils.h"
#include "host/host_activity.h"
#include "host/recording_host_activity.h"

namespace {

TEST(Locales, NamesAndOrder) {
  EXPECT_EQ(get_all_locales(), (std::vector<GameLocales>{GE_LOCALE_RU, GE_LOCALE_EN}));
  EXPECT_STREQ(get_locale_name(GE_LOCALE_RU), "ru");
  EXPECT_STREQ(get_locale_name(GE_LOCALE_EN), "en");
  char key[32];
  // The cast ties the number 1 to English, giving the key "en_word_id".
  std::snprintf(key, sizeof key, "%s_word_id", get_locale_name(GameLocales(1)));
  EXPECT_STREQ(key, "en_word_id");
}

class StartLocale : public ::testing::Test {
 protected:
  void SetUp() override { host::HostActivity::setCurrent(&activity); }
  void TearDown() override { host::HostActivity::setCurrent(nullptr); }
  host::RecordingHostActivity activity;
};

TEST_F(StartLocale, ChoiceByDeviceLanguageAndHostAnswer) {
  const struct {
    const char* language;
    bool android_ru;
    GameLocales expected;
    bool host_asked;
  } cases[] = {
      {"ru", false, GE_LOCALE_RU, false}, {"uk", false, GE_LOCALE_RU, false}, {"ro", false, GE_LOCALE_RU, false},
      {"be", false, GE_LOCALE_EN, true},  {"de", false, GE_LOCALE_EN, true},  {"en", false, GE_LOCALE_EN, true},
      {"be", true, GE_LOCALE_RU, true},   {"en", true, GE_LOCALE_RU, true},   {"", false, GE_LOCALE_EN, true},
  };
  for (const auto& c : cases) {
    // Calls left from an earlier case would make host_asked look true for this one.
    activity.clear();
    activity.boolean_answer = c.android_ru;
    EXPECT_EQ(locale_for_language(c.language), c.expected) << c.language << " " << c.android_ru;
    EXPECT_EQ(!activity.calls().empty(), c.host_asked) << c.language;
  }
}

}  // namespace
