/*
 * Walks the whole localized table in both languages, then checks single entries, the tutorial
 * word, the links and the texture key part that creating a string manager sets. Most tests read
 * through text(), which names the locale explicitly, so they do not depend on ge_cur_locale. The
 * last test does touch shared state, the process-wide texture key, and clears it before and after.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "build_settings.h"
#include "make_strings.h"
#include "platform/resources/texture_key.h"

namespace {

// Entries that hold nothing in either language; the numbers are kept free.
const std::set<unsigned> kFreeEntries = {23, 24, 94, 107, 163};

std::u32string text(GameStringManager& strings, unsigned index, GameLocales locale) {
  return strings.get_localized_string(index, locale);
}

// Collects the character after each percent sign, in order: "%d of %s" gives "ds". The inner ++i
// steps over that character, so "%%" counts once. Writing the bound as i + 1 keeps a final lone
// percent sign out and avoids wrapping below zero on an empty text.
std::string placeholders(const std::u32string& text) {
  std::string found;
  for (size_t i = 0; i + 1 < text.size(); ++i)
    if (text[i] == U'%') found.push_back(static_cast<char>(text[++i]));
  return found;
}

TEST(LocalizedTable, EveryEntryHasBothLanguagesWithTheSamePlaceholders) {
  auto strings = make_strings();
  ASSERT_TRUE(strings);
  for (unsigned i = 0; i < GE_STR_COUNT; ++i) {
    auto ru = text(*strings, i, GE_LOCALE_RU);
    auto en = text(*strings, i, GE_LOCALE_EN);
    // Free entries must be empty in both languages, and skip the checks below, which would demand
    // a Russian text.
    if (kFreeEntries.count(i)) {
      EXPECT_TRUE(ru.empty() && en.empty()) << i;
      continue;
    }
    // English has no line where Russian asks the consent question.
    const bool english_blank = i == GE_STR_PERSONAL_AD_QUESTION;
    EXPECT_FALSE(ru.empty()) << i;
    EXPECT_EQ(en.empty(), english_blank) << i;
    // Order counts as well as kind, since the same arguments are formatted into either language.
    EXPECT_EQ(placeholders(ru), placeholders(en)) << i;
    // Labels show at most 256 characters of a text; the rest would be cut off.
    EXPECT_LE(ru.size(), 256u) << i;
    EXPECT_LE(en.size(), 256u) << i;
  }
}

TEST(LocalizedTable, LooksUpByLanguageAndToleratesBadIndexes) {
  auto strings = make_strings();
  EXPECT_EQ(text(*strings, GE_STR_GAME_TITLE, GE_LOCALE_EN), U"Starloom");
  EXPECT_EQ(text(*strings, GE_STR_GAME_TITLE, GE_LOCALE_RU), U"Звездолик");
  // Achievement texts lie two entries apart, so number 23, counted from zero, is 46 past the
  // first.
  EXPECT_EQ(text(*strings, GE_STR_ACH_HUMANOID + 2 * 23, GE_LOCALE_EN), U"Volunteer");
  // U+043E is a Cyrillic letter that looks like a Latin o but compares unequal, so the escape must
  // stay.
  EXPECT_EQ(text(*strings, GE_STR_ACH_ACE_DESC, GE_LOCALE_EN), U"Guess a word in 5 sec\u043Ends");
  // GE_STR_COUNT is the first index past the table.
  EXPECT_EQ(text(*strings, GE_STR_COUNT, GE_LOCALE_EN), U"");
  EXPECT_EQ(text(*strings, 100000, GE_LOCALE_RU), U"");
}

TEST(LocalizedTable, TutorialWordHasFiveDifferentLetters) {
  auto strings = make_strings();
  for (auto locale : get_all_locales()) {
    auto word = text(*strings, GE_STR_DEMO_WORD, locale);
    // Equal sizes of the word and of its set mean that no letter repeats.
    EXPECT_EQ(word.size(), 5u);
    EXPECT_EQ(std::set<char32_t>(word.begin(), word.end()).size(), 5u);
  }
}

TEST(LocalizedTable, LinksAreAddressesAndTheBuiltInEntryDeciphers) {
  auto strings = make_strings();
  for (auto index : {GE_STR_MAKER_SITE_LINK, GE_STR_FB_HELP_LINK, GE_STR_FB_PAGE_LINK, GE_STR_VK_PAGE_LINK})
    for (auto locale : get_all_locales()) EXPECT_EQ(text(*strings, index, locale).rfind(U"https://", 0), 0u);
  EXPECT_TRUE(text(*strings, GE_STR_FB_HELP_LINK, GE_LOCALE_EN).ends_with(U"/fbafh/index.html"));
  for (const auto& link : {strings->getMarketLink(), strings->getPolicyLink()})
    EXPECT_EQ(link.rfind("https://", 0), 0u);
  EXPECT_FALSE(strings->get_encrypted_string(0).empty());
}

}  // namespace

namespace {

TEST(StringManagerStartUp, SetsPartThreeOfTheTextureKey) {
  platform::clearTextureKey();
  // Part 3 is left out, so the key stays incomplete until make_strings() below supplies it.
  for (int part : {0, 1, 2}) platform::setTextureKeyPart(part, build_settings::texture_key[part]);
  std::string error;
  EXPECT_FALSE(platform::textureKey(error));
  EXPECT_EQ(error, "texture key part 3 is not set");
  auto strings = make_strings();
  auto key = platform::textureKey(error);
  ASSERT_TRUE(key);
  EXPECT_EQ((*key)[3], build_settings::texture_key[3]);
  platform::clearTextureKey();
}

}  // namespace
