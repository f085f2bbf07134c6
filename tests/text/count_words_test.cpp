/*
 * Checks which form of a noun the string manager gives for a count, in Russian and in English.
 * Each test sets the global ge_cur_locale first, since the getters take only the count and follow
 * that locale. The returned text is wrapped in std::u32string so that characters are compared, not
 * pointers.
 */
#include <gtest/gtest.h>

#include <string>

#include "make_strings.h"

namespace {

class CountWords : public ::testing::Test {
 protected:
  // The locale outlives the test, so Russian is put back for whichever test runs next in the
  // process.
  void TearDown() override { ge_cur_locale = GE_LOCALE_RU; }
  platform::RefPtr<GameStringManager> strings = make_strings();
};

struct Case {
  int n;
  const char32_t* expected;
};

TEST_F(CountWords, RussianCrystalsFollowTheLastDigitsOfTheCount) {
  ge_cur_locale = GE_LOCALE_RU;
  // The last two digits outrank the last one: 22 takes the form for 2, but 112 ends in 12 and
  // takes the form for 5. Negative counts are expected in the form for 2 to 4, even -15, whose
  // positive twin would not take it.
  const Case cases[] = {{0, U"кристаллов"},   {1, U"кристалл"},    {3, U"кристалла"},  {5, U"кристаллов"},
                        {11, U"кристаллов"},  {14, U"кристаллов"}, {21, U"кристалл"},  {22, U"кристалла"},
                        {112, U"кристаллов"}, {101, U"кристалл"},  {-1, U"кристалла"}, {-15, U"кристалла"}};
  for (const auto& c : cases) EXPECT_EQ(std::u32string(strings->getCrystallsString(c.n)), c.expected) << c.n;
}

TEST_F(CountWords, RussianFormsOfEachNoun) {
  ge_cur_locale = GE_LOCALE_RU;
  EXPECT_EQ(std::u32string(strings->getMinutesString(1)), U"минуту");
  EXPECT_EQ(std::u32string(strings->getMinutesString(22)), U"минуты");
  EXPECT_EQ(std::u32string(strings->getMinutesString(100)), U"минут");
  EXPECT_EQ(std::u32string(strings->getWordsTextString(2)), U"слова");
  EXPECT_EQ(std::u32string(strings->getWordsTextString(31)), U"слово");
  EXPECT_EQ(std::u32string(strings->getCryptocoinString(12)), U"криптомонет");
  EXPECT_EQ(std::u32string(strings->getCryptocoinString(41)), U"криптомонета");
  EXPECT_EQ(std::u32string(strings->getCryptocoinString(44)), U"криптомонеты");
}

// 21 tells the two rules apart: singular in Russian, plural here.
TEST_F(CountWords, EnglishHasSingularForOneOnly) {
  ge_cur_locale = GE_LOCALE_EN;
  EXPECT_EQ(std::u32string(strings->getCrystallsString(1)), U"crystall");
  EXPECT_EQ(std::u32string(strings->getCrystallsString(0)), U"crystalls");
  EXPECT_EQ(std::u32string(strings->getCrystallsString(21)), U"crystalls");
  EXPECT_EQ(std::u32string(strings->getWordsTextString(1)), U"word");
  EXPECT_EQ(std::u32string(strings->getMinutesString(2)), U"minutes");
  EXPECT_EQ(std::u32string(strings->getCryptocoinString(1)), U"crypto-coin");
}

}  // namespace
