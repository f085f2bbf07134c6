// The checker refuses every line the game could not show, naming the line.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "wordbase/check_word_list.h"
#include "wordbase/stem.h"

namespace {

using wordbase::Language;

struct Refusal {
  int line;
  std::string reason;  // a part of the message
};

// Each expected line is refused for the expected reason, and no other line is.
void expectRefusals(const wordbase::CheckedList& list, const std::vector<Refusal>& expected) {
  for (const auto& want : expected) {
    bool found = false;
    for (const auto& issue : list.issues) {
      found |= !issue.warning && issue.line == want.line &&
               issue.message.find(want.reason) != std::string::npos;
    }
    EXPECT_TRUE(found) << "line " << want.line << " not refused for: " << want.reason;
  }
  for (const auto& issue : list.issues) {
    bool wanted = false;
    for (const auto& want : expected) wanted |= want.line == issue.line;
    EXPECT_TRUE(wanted || issue.warning) << "unexpected: " << list.describe(issue);
  }
}

std::string fixture(const char* name) {
  return std::string(STARLOOM_FIXTURES_DIR) + "/wordbase/" + name;
}

}  // namespace

TEST(WordListChecker, RefusesEachFaultyEnglishLineByNumber) {
  auto list = wordbase::checkWordListFile(fixture("faulty_en.txt"), Language::en);
  expectRefusals(list, {
                           {5, "has 15 letters"},
                           {6, "'É' is outside the alphabet"},
                           {7, "3 associations"},
                           {8, "'SNOWMAN' gives the word away"},
                           {9, "word 'SUN' already on line 3"},
                           {10, "id 1 already used on line 3"},
                           {11, "id 90 is retired"},
                           {12, "difficulty '4'"},
                           {13, "space in the word"},
                           {14, "hyphen in the word"},
                           {15, "'pond' is not in capitals"},
                           {16, "over 16 characters"},
                           {17, "expected id|difficulty|WORD|associations"},
                           {18, "'POND' repeated"},
                       });
  ASSERT_EQ(list.entries.size(), 2u);
  EXPECT_EQ(list.entries[1].line, 4);
  auto refusal = std::find_if(list.issues.begin(), list.issues.end(),
                              [](const auto& issue) { return !issue.warning; });
  ASSERT_NE(refusal, list.issues.end());
  EXPECT_EQ(list.describe(*refusal),
            fixture("faulty_en.txt") + ":5: word 'ABCDEFGHIJKLMNO' has 15 letters (2 to 14 allowed)");
}

TEST(WordListChecker, RefusesRussianYoForeignLettersAndRoots) {
  auto list = wordbase::checkWordListFile(fixture("faulty_ru.txt"), Language::ru);
  expectRefusals(list, {
                           {3, "'Ё' in the word"},
                           {4, "'A' is outside the alphabet"},  // a Latin A among Cyrillic
                           {5, "'ЗЕЛЁНКА' gives the word away"},
                           {6, "'ЛЕСНИК' gives the word away"},
                           {7, "'АДРEС' has 'E'"},
                           {8, "not in capitals"},
                       });
  EXPECT_EQ(list.entries.size(), 1u);
}

TEST(WordListChecker, ReadsTheFormatLeniently) {
  // Byte-order mark, CRLF, blank lines, spaces around separators, a retired
  // list naming an id that is used before it.
  const std::string text =
      "\xEF\xBB\xBF# words\r\n\r\n"
      " 4 | 2 | SUN | SKY ; HOT ; YELLOW ; SUMMER ; SOLAR PANEL \r\n"
      "7|1|MOON|NIGHT;CRESCENT;TIDES;CRATER;ORBIT;LUNAR\r\n"
      "#retired: 3,7,\r\n";
  auto list = wordbase::checkWordList(text, "t.txt", Language::en);
  ASSERT_EQ(list.entries.size(), 1u);
  const auto& sun = list.entries[0];
  EXPECT_EQ(sun.id, 4);
  EXPECT_EQ(sun.difficulty, 2);
  EXPECT_EQ(sun.word, U"SUN");
  EXPECT_EQ(sun.associations.back(), U"SOLAR PANEL");
  ASSERT_EQ(list.issues.size(), 2u);  // a warning for 5 associations, a refusal for the retired id
  EXPECT_EQ(list.describe(list.issues[0]), "t.txt:3: warning: only 5 associations (aim for 6)");
  EXPECT_EQ(list.describe(list.issues[1]), "t.txt:4: id 7 is retired (line 5)");
}

TEST(WordListChecker, RefusesBadBytesAndMissingFiles) {
  auto list = wordbase::checkWordList("1|1|SUN|SKY;HOT;\xC3;SUMMER\n", "t.txt", Language::en);
  ASSERT_EQ(list.issues.size(), 1u);
  EXPECT_EQ(list.describe(list.issues[0]), "t.txt:1: line is not valid UTF-8");

  auto missing = wordbase::checkWordListFile(fixture("no_such_list.txt"), Language::en);
  EXPECT_FALSE(missing.ok());
  EXPECT_TRUE(missing.entries.empty());
}

TEST(GiveAway, ComparesStemsBothWays) {
  struct Case {
    Language language;
    std::u32string word, association;
    bool givesAway;
  };
  const std::vector<Case> cases = {
      {Language::en, U"SNOW", U"SNOWMAN", true},      // compound
      {Language::en, U"SNOW", U"SNOWY", true},        // a form
      {Language::en, U"SNOWY", U"SNOW", true},        // the root of the word
      {Language::en, U"HOUSE", U"HOUSING", true},     // stems HOUS on both sides
      {Language::en, U"SUN", U"SUNNY DAY", true},     // any token counts
      {Language::en, U"FLOWER", U"SUNFLOWER", true},
      {Language::en, U"APPLE", U"ORCHARD", false},
      {Language::en, U"CAKE", U"BAKE", false},        // short stems stay whole
      {Language::en, U"STAR", U"SKY", false},
      {Language::ru, U"ЗЕЛЕНЫЙ", U"ЗЕЛЁНКА", true},  // Ё counts as Е
      {Language::ru, U"ВИНОГРАД", U"ВИНО", true},
      {Language::ru, U"МОЛОКО", U"КОРОВА", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(wordbase::givesAway(c.language, c.word, c.association), c.givesAway)
        << "case " << &c - cases.data();
  }
}
