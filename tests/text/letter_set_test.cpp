/*
 * Checks how fillLettersSet makes up a pad of 14 letters from a word and its fillers. The word's
 * letters come first in claim, stored fillers take the places left, and letters drawn from the
 * current locale's alphabet fill the rest. The fillers used come back through the last argument,
 * which a later call can take as its stored ones. Since the pad is shuffled, the tests compare
 * sorted letters, split by the fake flag.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "make_strings.h"

namespace {

using Letters = std::vector<GameStringManager::LetterDescriptor>;

class LetterSet : public ::testing::Test {
 protected:
  // A fixed seed makes the drawn fillers and the shuffle repeat from run to run.
  void SetUp() override { strings->seed_random(7); }
  void TearDown() override { ge_cur_locale = GE_LOCALE_RU; }

  // The letters of one kind, sorted, to compare without the shuffle.
  static std::u32string letters(const Letters& set, bool fake) {
    std::u32string found;
    for (const auto& d : set)
      if (d.fake == fake) found.push_back(d.letter);
    std::sort(found.begin(), found.end());
    return found;
  }
  static std::u32string sorted(std::u32string text) {
    std::sort(text.begin(), text.end());
    return text;
  }

  platform::RefPtr<GameStringManager> strings = make_strings();
};

TEST_F(LetterSet, FullLengthWordNeedsNoFillers) {
  // Starts non-empty, so the check below proves that the old content was replaced.
  std::u32string fillers = U"stale";
  auto set = strings->fillLettersSet(U"ПРЕДПРИНИМАТЕЛЬ", U"", fillers);  // 15 letters: cut to 14
  ASSERT_EQ(set.size(), 14u);
  EXPECT_TRUE(fillers.empty());
  EXPECT_EQ(letters(set, false), sorted(U"ПРЕДПРИНИМАТЕЛ"));

  // Exactly 14 letters leave no place, so the stored XYZ must go unused.
  set = strings->fillLettersSet(U"ABCDEFGHIJKLMN", U"XYZ", fillers);
  EXPECT_EQ(letters(set, false), U"ABCDEFGHIJKLMN");
  EXPECT_TRUE(fillers.empty());
}

TEST_F(LetterSet, StoredFillersComeFirstAndOnlyAsManyAsFit) {
  std::u32string fillers;
  // WATER leaves 14 - 5 = 9 places, so the first nine of the twelve stored letters are used and
  // JKL is dropped. A and E occur both in the word and among the fillers; only the fake flag
  // separates them.
  auto set = strings->fillLettersSet(U"WATER", U"ABCDEFGHIJKL", fillers);
  ASSERT_EQ(set.size(), 14u);
  EXPECT_EQ(fillers, U"ABCDEFGHI");
  EXPECT_EQ(letters(set, true), U"ABCDEFGHI");
  EXPECT_EQ(letters(set, false), sorted(U"WATER"));
}

TEST_F(LetterSet, MissingFillersAreDrawnFromTheCurrentAlphabet) {
  const struct {
    GameLocales locale;
    std::u32string word;
    std::u32string alphabet;
  } cases[] = {
      {GE_LOCALE_EN, U"WATER", U"ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
      {GE_LOCALE_RU, U"БЕЛЫЙ", U"АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"},
  };
  for (const auto& c : cases) {
    ge_cur_locale = c.locale;
    std::u32string fillers;
    // Nine places again: three go to the stored QQQ and six are drawn. A word letter may be drawn
    // too, so the check asks only that each drawn letter is in the alphabet.
    auto set = strings->fillLettersSet(c.word, U"QQQ", fillers);
    ASSERT_EQ(set.size(), 14u);
    ASSERT_EQ(fillers.size(), 9u);
    EXPECT_EQ(fillers.substr(0, 3), U"QQQ");
    for (char32_t letter : fillers.substr(3)) EXPECT_NE(c.alphabet.find(letter), std::u32string::npos);
    EXPECT_EQ(letters(set, true), sorted(fillers));
    EXPECT_EQ(letters(set, false), sorted(c.word));
  }
}

TEST_F(LetterSet, StoredFillersGiveTheSameLettersAgain) {
  std::u32string first, second;
  auto set = strings->fillLettersSet(U"RIVER", U"", first);
  // Nine stored fillers fill the nine places beside RIVER, so none is left to draw.
  auto again = strings->fillLettersSet(U"RIVER", first, second);
  EXPECT_EQ(first, second);
  EXPECT_EQ(letters(set, true), letters(again, true));

  std::u32string same = first;  // one string for both: read before it is replaced
  strings->fillLettersSet(U"RIVER", same, same);
  EXPECT_EQ(same, first);
}

}  // namespace
