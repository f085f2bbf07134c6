// The letter pad's shuffle and filler draw, seen over many pads: a pad that
// leaks the word's order, or an alphabet letter that never turns up, would
// pass any single pad.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "make_strings.h"

namespace {

using Letters = std::vector<GameStringManager::LetterDescriptor>;

constexpr int kPads = 300;

struct Language {
  GameLocales locale;
  std::u32string word;  // letters all different, so a fixed key shows as one letter
  std::u32string alphabet;
};

const Language kLanguages[] = {
    {GE_LOCALE_EN, U"WATER", U"ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
    {GE_LOCALE_RU, U"БЕЛЫЙ", U"АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"},
};

// The word's keys side by side, with no filler between them.
bool word_in_one_block(const Letters& pad) {
  size_t first = pad.size(), last = 0, count = 0;
  for (size_t i = 0; i < pad.size(); ++i) {
    if (pad[i].fake) continue;
    first = std::min(first, i);
    last = i;
    ++count;
  }
  return count > 0 && last - first + 1 == count;
}

class LetterPadShuffle : public ::testing::Test {
 protected:
  void TearDown() override { ge_cur_locale = GE_LOCALE_RU; }
};

TEST_F(LetterPadShuffle, EveryKeyVariesAndEveryLetterTurnsUpAsAFiller) {
  for (const Language& language : kLanguages) {
    SCOPED_TRACE(testing::Message() << "locale " << language.locale);
    ge_cur_locale = language.locale;
    platform::RefPtr<GameStringManager> strings = make_strings();
    strings->seed_random(20261225);
    std::vector<std::set<char32_t>> at_key(GameStringManager::kPadLetters);
    std::set<char32_t> fillers_seen;
    int in_one_block = 0;
    for (int pad = 0; pad < kPads; ++pad) {
      std::u32string fillers;
      Letters letters = strings->fillLettersSet(language.word, U"", fillers);
      ASSERT_EQ(letters.size(), GameStringManager::kPadLetters);
      for (size_t key = 0; key < letters.size(); ++key) at_key[key].insert(letters[key].letter);
      fillers_seen.insert(fillers.begin(), fillers.end());
      in_one_block += word_in_one_block(letters);
    }
    for (size_t key = 0; key < at_key.size(); ++key) EXPECT_GE(at_key[key].size(), 5u) << "key " << key;
    EXPECT_LT(in_one_block, kPads / 4);
    EXPECT_EQ(fillers_seen, std::set<char32_t>(language.alphabet.begin(), language.alphabet.end()));
  }
}

TEST_F(LetterPadShuffle, TwoManagersLeftUnseededGiveDifferentPads) {
  ge_cur_locale = GE_LOCALE_EN;
  platform::RefPtr<GameStringManager> first = make_strings();
  platform::RefPtr<GameStringManager> second = make_strings();
  std::u32string fillers;
  // Three pads each: a chance match of all three is out of reach.
  std::vector<Letters> pads_of_first, pads_of_second;
  for (int pad = 0; pad < 3; ++pad) {
    pads_of_first.push_back(first->fillLettersSet(U"WATER", U"", fillers));
    pads_of_second.push_back(second->fillLettersSet(U"WATER", U"", fillers));
  }
  EXPECT_NE(pads_of_first, pads_of_second);
}

}  // namespace
