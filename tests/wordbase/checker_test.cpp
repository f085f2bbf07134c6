// The checker refuses every line the game could not show, naming the line.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "support/temp_dir.h"
#include "wordbase/check_word_list.h"
#include "wordbase/stem.h"
#include "wordbase/summary.h"

namespace {

using wordbase::Language;

struct Refusal {
  int line;
  std::string reason;  // a part of the message
};

// Each expected line is refused for the expected reason, and no other line is.
void expectRefusals(const wordbase::CheckedList& list, const std::vector<Refusal>& expected) {
  // First direction: each expectation needs a real refusal on its line. A warning with the same
  // text does not satisfy it.
  for (const auto& want : expected) {
    bool found = false;
    for (const auto& issue : list.issues) {
      found |= !issue.warning && issue.line == want.line &&
               issue.message.find(want.reason) != std::string::npos;
    }
    EXPECT_TRUE(found) << "line " << want.line << " not refused for: " << want.reason;
  }
  // Second direction: a refusal on a line nobody listed is an error. Only the line is compared, so
  // a further refusal on a listed line passes, and warnings are let through anywhere. Use
  // expectIssues where the exact set matters.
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
  // Refused lines do not become entries. Two good ones remain, and the second must still carry its
  // own file line, 4, rather than its index.
  ASSERT_EQ(list.entries.size(), 2u);
  EXPECT_EQ(list.entries[1].line, 4);
  // Issues may mix warnings and refusals, so the first refusal is searched for instead of taking
  // the first issue.
  auto refusal = std::find_if(list.issues.begin(), list.issues.end(),
                              [](const auto& issue) { return !issue.warning; });
  ASSERT_NE(refusal, list.issues.end());
  // Fixes the full wording once, with path, line and message; the table above compares only parts
  // of messages.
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
  // One sound line stands beside the faulty ones, showing that a refusal does not spill over to
  // its neighbours.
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
  // The spaces around the separators are dropped, but the one inside SOLAR PANEL stays.
  EXPECT_EQ(sun.difficulty, 2);
  EXPECT_EQ(sun.word, U"SUN");
  EXPECT_EQ(sun.associations.back(), U"SOLAR PANEL");
  ASSERT_EQ(list.issues.size(), 2u);  // a warning for 5 associations, a refusal for the retired id
  EXPECT_EQ(list.describe(list.issues[0]), "t.txt:3: warning: only 5 associations (aim for 6)");
  EXPECT_EQ(list.describe(list.issues[1]), "t.txt:4: id 7 is retired (line 5)");
}

TEST(WordListChecker, RefusesBadBytesAndMissingFiles) {
  // The byte C3 opens a two-byte sequence and needs a continuation byte, but a semicolon follows.
  // The line gets this one issue and no further complaint about its associations.
  auto list = wordbase::checkWordList("1|1|SUN|SKY;HOT;\xC3;SUMMER\n", "t.txt", Language::en);
  ASSERT_EQ(list.issues.size(), 1u);
  EXPECT_EQ(list.describe(list.issues[0]), "t.txt:1: line is not valid UTF-8");

  // A file that cannot be read comes back as a list that is not ok and has no entries, so callers
  // need no separate error path.
  auto missing = wordbase::checkWordListFile(fixture("no_such_list.txt"), Language::en);
  EXPECT_FALSE(missing.ok());
  EXPECT_TRUE(missing.entries.empty());
}

// Covers both directions, the association containing the word's stem and the word containing the
// association's, along with pairs that look alike but must pass.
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
  // The loop variable has to stay a reference: the case number is computed from its address within
  // the vector, which a copy would not have.
  for (const auto& c : cases) {
    EXPECT_EQ(wordbase::givesAway(c.language, c.word, c.association), c.givesAway)
        << "case " << &c - cases.data();
  }
}

namespace {

// "id|2|WORD|..." with the given associations, filled up to six with ones no
// other line uses, so only the rule under test can speak.
std::string entry(int id, const std::string& word, std::vector<std::string> associations,
                  int difficulty = 2) {
  // Fillers are numbered from 1000 + id * 10, so ids do not collide: entry(1, "CAT", {"PET",
  // "FUR"}) gains 1010 to 1013, entry(2, ...) starts at 1020. A list that already has six or more
  // is left as it is. The finished line reads "1|2|CAT|PET;FUR;1010;1011;1012;1013".
  for (int k = 0; associations.size() < 6; ++k) {
    associations.push_back(std::to_string(1000 + id * 10 + k));  // digits suit both alphabets
  }
  std::string line = std::to_string(id) + "|" + std::to_string(difficulty) + "|" + word + "|";
  for (size_t i = 0; i < associations.size(); ++i) line += (i ? ";" : "") + associations[i];
  return line + "\n";
}

// How severe an issue is: a refusal makes the list fail, a strict warning does so only under
// ok(true), and a plain warning in neither case.
enum Kind { kRefused, kStrict, kPlain };

struct Expected {
  int line;
  std::string part;  // a part of the message
  Kind kind;
};

// The refusal test comes first, so the strict flag is consulted for warnings only.
Kind kindOf(const wordbase::Issue& issue) {
  return !issue.warning ? kRefused : issue.strict ? kStrict : kPlain;
}

// Exactly the expected refusals and warnings.
void expectIssues(const wordbase::CheckedList& list, const std::vector<Expected>& expected) {
  // One flag per issue: an issue that has met one expectation cannot meet another, so two equal
  // expectations need two issues.
  std::vector<bool> matched(list.issues.size());
  for (const auto& want : expected) {
    bool found = false;
    // Stops at the first fit, so one expectation claims a single issue and a duplicate is left
    // over for the loop below.
    for (size_t i = 0; i < list.issues.size() && !found; ++i) {
      const auto& issue = list.issues[i];
      if (!matched[i] && kindOf(issue) == want.kind && issue.line == want.line &&
          issue.message.find(want.part) != std::string::npos) {
        matched[i] = found = true;
      }
    }
    EXPECT_TRUE(found) << "nothing on line " << want.line << ": " << want.part;
  }
  // Whatever no expectation claimed is reported. An empty expected list therefore means that the
  // checker must stay silent.
  for (size_t i = 0; i < list.issues.size(); ++i) {
    EXPECT_TRUE(matched[i]) << "unexpected: " << list.describe(list.issues[i]);
  }
}

// One row of a table test: a label for the failure trace, the list's text and the complete set of
// issues it must produce.
struct ListCase {
  const char* what;
  Language language;
  std::string text;
  std::vector<Expected> issues;
};

// The temporary stream is closed at the end of the statement, so the file is complete before the
// checker opens it. Binary mode keeps the line ends as given.
void writeFile(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// The id table is passed on as a pointer, null by default, and has to outlive the call.
// SCOPED_TRACE puts the row's label on failures inside the helper.
void expectEach(const std::vector<ListCase>& cases, const wordbase::ShippedIds* shipped = nullptr) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    expectIssues(wordbase::checkWordList(c.text, "t.txt", c.language, shipped), c.issues);
  }
}

}  // namespace

// Pins the limits from both sides: three shared associations warn and two do not, while a listed
// word needs two more in common. A pair is reported on its later line, with the shared
// associations sorted: PET, FUR, TAIL comes out as FUR, PET, TAIL. The stems SNOW and HOUS, four
// letters long, count as a start, but CAT with its three does not make CATALOGUE too close.
TEST(WordListChecker, WarnsOfWordsTooCloseToEachOther) {
  expectEach({
      {"three shared associations",
       Language::en,
       entry(1, "CAT", {"PET", "FUR", "TAIL"}) + entry(2, "DOG", {"PET", "FUR", "TAIL"}),
       {{2, "CAT (line 1) and DOG (line 2) share 3 associations: FUR, PET, TAIL", kStrict}}},
      {"two shared are fine",
       Language::en,
       entry(1, "CAT", {"PET", "FUR"}) + entry(2, "DOG", {"PET", "FUR"}),
       {}},
      {"a listed word and two more",
       Language::en,
       entry(1, "CAT", {"PET", "FUR"}) + entry(2, "MOUSE", {"CAT", "PET", "FUR"}),
       {{2, "MOUSE (line 2) lists CAT (line 1) as an association, and they share 2 more: FUR, PET",
         kStrict}}},
      {"a listed word and one more",
       Language::en,
       entry(1, "CAT", {"PET"}) + entry(2, "MOUSE", {"CAT", "PET"}),
       {}},
      {"listing and sharing three is one warning",
       Language::en,
       entry(1, "CAT", {"PET", "FUR", "TAIL"}) + entry(2, "KITTEN", {"CAT", "PET", "FUR", "TAIL"}),
       {{2, "share 3 associations", kStrict}}},
      {"Ё and Е are one letter",
       Language::ru,
       entry(1, "ЕЖ", {"ЁЛКА", "ИГЛЫ", "ЛЕС"}) + entry(2, "ДИКОБРАЗ", {"ЕЛКА", "ИГЛЫ", "ЛЕС"}),
       {{2, "share 3 associations", kStrict}}},
      {"a stem starts another word",
       Language::en,
       entry(1, "SNOW", {}) + entry(2, "SNOWMAN", {}) + entry(3, "HOUSE", {}) +
           entry(4, "HOUSING", {}),
       {{2, "SNOWMAN (line 2) starts with SNOW, the stem of SNOW (line 1)", kStrict},
        {4, "HOUSING (line 4) starts with HOUS, the stem of HOUSE (line 3)", kStrict}}},
      {"short stems and other letters are fine",
       Language::en,
       entry(1, "CAT", {}) + entry(2, "CATALOGUE", {}) + entry(3, "SNOW", {}) +
           entry(4, "SNAKE", {}),
       {}},
      {"a Russian stem",
       Language::ru,
       entry(1, "ДЕРЕВО", {}) + entry(2, "ДЕРЕВНЯ", {}),
       {{2, "starts with ДЕРЕВ, the stem of ДЕРЕВО", kStrict}}},
  });
}

TEST(WordListChecker, AcceptedPairsSettleTheirWarningsOnly) {
  const std::string pairs = entry(1, "CAT", {"PET", "FUR", "TAIL"}) +
                            entry(2, "DOG", {"PET", "FUR", "TAIL"}) + entry(3, "SNOW", {}) +
                            entry(4, "SNOWMAN", {});
  auto list = wordbase::checkWordList(pairs +
                                          "# accepted: DOG CAT\n"
                                          "# accepted: SNOW SUN\n"
                                          "# accepted: SNOW DOG\n",
                                      "t.txt", Language::en);
  // DOG CAT settles the pair although the list has CAT first, so order does not matter. SNOW SUN
  // and SNOW DOG do not silence the warning about SNOW and SNOWMAN, and each is itself reported
  // because it settles nothing.
  expectIssues(list, {{4, "SNOWMAN (line 4) starts with SNOW", kStrict},
                      {6, "accepted pair names 'SUN', not a word of the list", kPlain},
                      {7, "accepted pair SNOW DOG has nothing to settle", kPlain}});
  // Counts pairs that settled a warning, not accepted lines: one of three here.
  EXPECT_EQ(list.acceptedPairs, 1u);

  // Needs two different words: a single one and the same one twice get the same refusal.
  auto faulty =
      wordbase::checkWordList("# accepted: CAT\n# accepted: CAT CAT\n", "t.txt", Language::en);
  expectRefusals(faulty, {{1, "expected '# accepted: WORD OTHERWORD'"},
                          {2, "expected '# accepted: WORD OTHERWORD'"}});
}

TEST(WordListChecker, WarnsOfAnAssociationInMoreThanTwelveEntries) {
  const char* words[] = {"ANT", "BEE",  "CAT", "DOG", "EEL",  "FOX", "GNU",
                         "HEN", "IBEX", "JAY", "KOI", "LYNX", "MOLE"};
  // The second string receives just the 13th entry; joined to the first it makes a list one over
  // the limit, so the two cases differ by a single entry.
  std::string twelve, thirteen;
  for (int i = 0; i < 13; ++i) {
    (i < 12 ? twelve : thirteen) += entry(i + 1, words[i], {"ANIMAL"});
  }
  expectEach({
      {"twelve", Language::en, twelve, {}},
      {"thirteen",
       Language::en,
       twelve + thirteen,
       {{1, "association 'ANIMAL' is in 13 entries (at most 12): ANT, BEE,", kStrict}}},
  });
}

// The limits are 6 letters in English and 7 in Russian, each tested at the limit and one above.
// BICYCLE passes at difficulty 2, so length matters only for difficulty 1.
TEST(WordListChecker, KeepsDifficultyOneForShortWords) {
  expectEach({
      {"English: six letters",
       Language::en,
       entry(1, "ORANGE", {}, 1) + entry(2, "BICYCLE", {}, 2),
       {}},
      {"English: seven",
       Language::en,
       entry(1, "BICYCLE", {}, 1) + entry(2, "ORANGE", {}, 2),
       {{1, "'BICYCLE' has 7 letters, too long for difficulty 1 (at most 6)", kStrict}}},
      {"Russian: seven", Language::ru, entry(1, "КАРТИНА", {}, 1) + entry(2, "ДОМ", {}, 2), {}},
      {"Russian: eight",
       Language::ru,
       entry(1, "КАРАНДАШ", {}, 1) + entry(2, "ДОМ", {}, 2),
       {{1, "too long for difficulty 1 (at most 7)", kStrict}}},
  });
}

TEST(WordListChecker, WarnsOfTooManySimpleWordsInALongList) {
  // Makes `total` entries, the first `simple` of them at difficulty 1 and the rest at 2.
  const auto listOf = [](int simple, int total) {
    std::string text;
    for (int i = 0; i < total; ++i) {
      std::string word;
      // Writes i in base 26, lowest digit first and at least three letters long, so no two words
      // are equal: 0 gives AAA, 27 gives BBA, and with the Q in front QAAA and QBBA.
      for (int n = i; word.size() < 3 || n > 0; n /= 26) word += static_cast<char>('A' + n % 26);
      text += entry(i + 1, "Q" + word, {}, i < simple ? 1 : 2);
    }
    return text;
  };
  expectEach({
      {"30 %", Language::en, listOf(30, 100), {}},
      {"31 %", Language::en, listOf(31, 100), {{0, "difficulty 1 holds 31 of 100 words", kPlain}}},
      {"a short list says nothing", Language::en, listOf(2, 3), {}},
  });
}

TEST(WordListChecker, ChecksMarkedProperNames) {
  const std::string names = entry(1, "МОСКВА", {}) + entry(2, "ВОЛГА", {}, 1) + entry(3, "ЛЕС", {});
  std::string many, ids;
  const char* initials[] = {"А", "Б", "В", "Г", "Д", "Ж", "З", "И", "К", "Л", "М",
                            "Н", "О", "П", "Р", "С", "Т", "У", "Ф", "Х", "Ц"};
  // Builds 21 entries, one over the limit, and the matching id list "1, 2, ..., 21". Each word has
  // its own first letter, so no stem can start another word and the warning about the count stands
  // alone.
  for (int i = 0; i < 21; ++i) {
    many += entry(i + 1, initials[i] + std::string("ОРОД"), {});
    ids += (i ? ", " : "") + std::to_string(i + 1);
  }
  expectEach({
      {"Russian, not simple",
       Language::ru,
       names + "# proper names: 1, 2, 9\n",
       {{2, "proper name 'ВОЛГА' at difficulty 1", kStrict},
        {4, "proper names list holds id 9, not an entry of the list", kPlain}}},
      {"English has none",
       Language::en,
       entry(1, "LONDON", {}) + "# proper names: 1\n",
       {{2, "proper names belong in the Russian list only", kStrict}}},
      {"at most twenty",
       Language::ru,
       many + "# proper names: " + ids + "\n",
       {{0, "21 proper names (at most 20)", kStrict}}},
  });
}

TEST(WordListChecker, KeepsEveryShippedIdWithItsWord) {
  std::vector<std::string> tableErrors;
  // Id 3 is simply absent from this table; the second one has "3|" with no word, which marks it as
  // retired. Both calls append to the same error vector, so one assertion covers them.
  const auto shipped = wordbase::parseShippedIds("1|SUN\n2|DONUT\n4|MOON\n", tableErrors);
  const auto withRetired = wordbase::parseShippedIds("1|SUN\n2|DONUT\n3|\n4|MOON\n", tableErrors);
  ASSERT_TRUE(tableErrors.empty());
  const std::string sun = entry(1, "SUN", {}), moon = entry(4, "MOON", {});
  const std::string kept = sun + entry(2, "DONUT", {}) + moon;
  const std::string respelt = sun + entry(2, "DOUGHNUT", {}) + moon;
  // A shipped id may keep its word, be respelt with a matching '# renamed:' line, or be retired.
  // In a wrong rename two lines are refused: the entry, since nothing excuses its new word, and
  // the directive itself. Reusing an id is a refusal, while dropping one is a strict warning. An
  // entry refused for another reason still counts as holding its id, so id 4 is not also reported
  // as gone.
  expectEach(
      {
          {"kept", Language::en, kept, {}},
          {"another word",
           Language::en,
           entry(1, "STAR", {}) + entry(2, "DONUT", {}) + moon,
           {{1, "id 1 was 'SUN' in the shipped base: a new word needs a new id", kRefused}}},
          {"respelt", Language::en, respelt + "# renamed: 2 DONUT DOUGHNUT\n", {}},
          {"respelt, rename missing",
           Language::en,
           respelt,
           {{2, "(the same word respelt: '# renamed: 2 DONUT DOUGHNUT')", kRefused}}},
          {"rename of another word",
           Language::en,
           respelt + "# renamed: 2 DONAT DOUGHNUT\n",
           {{2, "id 2 was 'DONUT'", kRefused},
            {4, "id 2 was shipped as 'DONUT', not 'DONAT'", kRefused}}},
          {"rename to another word",
           Language::en,
           respelt + "# renamed: 2 DONUT DOUGHNUTS\n",
           {{2, "id 2 was 'DONUT'", kRefused},
            {4, "id 2 is not 'DOUGHNUTS' in the list", kRefused}}},
          {"rename of a new id",
           Language::en,
           kept + "# renamed: 7 CAKE TART\n",
           {{4, "id 7 was not shipped", kRefused}}},
          {"rename shipped already",
           Language::en,
           kept + "# renamed: 2 DOH DONUT\n",
           {{4, "is shipped already; the line can go", kPlain}}},
          {"gone without retiring",
           Language::en,
           sun + entry(2, "DONUT", {}),
           {{0, "id 4 (MOON) of the shipped base is gone; add it to a '# retired:' line",
             kStrict}}},
          {"gone and retired", Language::en, sun + entry(2, "DONUT", {}) + "# retired: 4\n", {}},
          {"moved to a new id",
           Language::en,
           sun + entry(2, "DONUT", {}) + entry(5, "MOON", {}),
           {{0, "id 4 (MOON) of the shipped base is gone", kStrict},
            {3, "'MOON' was shipped as id 4; keep that id", kStrict}}},
          {"a refused line keeps its id",
           Language::en,
           sun + entry(2, "DONUT", {}) + "4|2|MOON|SKY\n",
           {{3, "1 associations", kRefused}}},
      },
      &shipped);
  // A retired id must stay retired: using it again is refused, and leaving it off the '# retired:'
  // line gives a strict warning.
  expectEach(
      {
          {"retired id back",
           Language::en,
           kept + entry(3, "STAR", {}),
           {{4, "id 3 was retired in the shipped base", kRefused}}},
          {"retired id kept retired", Language::en, kept + "# retired: 3\n", {}},
          {"retired id forgotten",
           Language::en,
           kept,
           {{0, "id 3 was retired in the shipped base; keep it on a '# retired:' line", kStrict}}},
      },
      &withRetired);
}

TEST(WordListChecker, ReadsTheShippedTableBesideTheList) {
  std::vector<std::string> errors;
  wordbase::parseShippedIds("# ids\n1|SUN\nx|MOON\n1|STAR\n2|A|B\n\n3|\n", errors);
  EXPECT_EQ(errors,
            (std::vector<std::string>{"line 3: expected id|WORD", "line 4: id 1 is listed twice",
                                      "line 5: expected id|WORD"}));

  TempDir dir;
  writeFile(dir.file("en.txt"), entry(1, "STAR", {}));
  writeFile(dir.file("en.ids"), "1|SUN\n7\n");
  // No table is passed: the checker finds en.ids by itself next to en.txt.
  auto list = wordbase::checkWordListFile(dir.file("en.txt"), Language::en);
  expectIssues(list, {{0, dir.file("en.ids") + " line 2: expected id|WORD", kRefused},
                      {1, "id 1 was 'SUN'", kRefused}});
}

TEST(WordListChecker, StrictRefusesStrictWarningsOnly) {
  // SNOW and SNOWMAN give a strict warning and nothing else, so the same list passes the normal
  // check and fails the strict one.
  auto close = wordbase::checkWordList(entry(1, "SNOW", {}) + entry(2, "SNOWMAN", {}), "t.txt",
                                       Language::en);
  EXPECT_TRUE(close.ok());
  EXPECT_FALSE(close.ok(true));
  EXPECT_EQ(
      close.describe(close.issues.at(0)),
      "t.txt:2: warning [strict]: SNOWMAN (line 2) starts with SNOW, the stem of SNOW (line 1)");

  // Four associations are accepted with a plain warning, which even the strict check lets through.
  // The refusal for too few is seen in the faulty list, at three.
  auto few = wordbase::checkWordList("1|2|SUN|SKY;HOT;STAR;DAY\n", "t.txt", Language::en);
  ASSERT_EQ(few.warningCount(), 1u);
  EXPECT_TRUE(few.ok(true));
}

TEST(WordListSummary, CountsWordsPerTopicAndWarnings) {
  // SUN comes before the first heading. '# retired:' is a directive, not a heading, so STAR still
  // falls under Sky. DOG has a single association and is refused, which leaves six words.
  const std::string text = entry(1, "SUN", {}) + "# Sky\n" + entry(2, "MOON", {}, 1) +
                           "# retired: 9\n" + entry(3, "STAR", {}) + "# Animals\n" +
                           entry(4, "CAT", {}, 3) + "# Sky\n" + entry(5, "SNOWMAN", {}) +
                           entry(6, "SNOW", {}) + "# accepted: SNOWMAN SNOW\n" + "7|1|DOG|PET\n";
  auto list = wordbase::checkWordList(text, "t.txt", Language::en);
  // Both Sky sections are added up: MOON, STAR, SNOWMAN and SNOW make 4, and topics keep the order
  // of first appearance. Percentages are cut, not rounded: 1 of 6 is 16 and 4 of 6 is 66, so they
  // need not add up to 100.
  EXPECT_EQ(wordbase::summarize(list),
            "6 words; difficulty 1: 1 (16%) 2: 4 (66%) 3: 1 (16%)\n"
            "words per topic:\n"
            "  1  (no heading)\n"
            "  4  Sky\n"
            "  1  Animals\n"
            "associations per word: 6 x6\n"
            "0 warning(s), 0 of them [strict] (refused by a strict build); "
            "1 pair warning(s) settled by '# accepted:' lines\n");
}
