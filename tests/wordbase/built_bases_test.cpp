// The word bases the build ships: the game's schema and version, and every
// word one the game can show. A list whose source exists must have been built.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>

#include "build_settings.h"
#include "sqlite_reader.h"
#include "wordbase/entry_rules.h"
#include "wordbase/stem.h"
#include "wordbase/utf8.h"

namespace {

using wordbase::Language;

struct Base {
  const char* lang;
  Language language;
  int version;
  const char* demoWord;  // the tutorial's word, which the game shows outside the base
};

// GoogleTest finds this by argument type and prints the language in failure messages instead of
// the raw bytes of the struct.
void PrintTo(const Base& base, std::ostream* out) { *out << base.lang; }

class BuiltBase : public ::testing::TestWithParam<Base> {
 protected:
  void SetUp() override {
    const std::string source = std::string(STARLOOM_SOURCE_DIR) + "/assets/words/" +
                               GetParam().lang + ".txt";
    // A language without a source list is skipped, while a list without its base fails at the
    // assertion below. Both leave SetUp early, and GoogleTest then does not run the test body.
    if (!std::filesystem::exists(source)) GTEST_SKIP() << "no list " << source;
    const std::string built =
        std::string(STARLOOM_ASSETS_DIR) + "/db/" + GetParam().lang + "words.db";
    // Built in place because the reader cannot be copied, and only after the skip check, hence the
    // optional.
    db_.emplace(built);
    ASSERT_TRUE(db_->isOpen()) << built << " was not built";
  }

  // In a table_info row, column 1 is the column's name. A missing table gives no rows, so the
  // comparison with the expected names fails.
  std::vector<std::string> columns(const std::string& table) const {
    std::vector<std::string> names;
    for (const auto& row : db_->rows("PRAGMA table_info(" + table + ")")) names.push_back(row[1]);
    return names;
  }

  std::optional<SqliteReader> db_;
};

// The vectors compare order as well as names, and `settings` must hold the version row and nothing
// else.
TEST_P(BuiltBase, HasTheGameTablesAndVersion) {
  using Names = std::vector<std::string>;
  EXPECT_EQ(columns("word"), (Names{"_id", "word", "difficulty", "passed"}));
  EXPECT_EQ(columns("definition"), (Names{"word_id", "definition"}));
  EXPECT_EQ(columns("settings"), (Names{"name", "value"}));
  EXPECT_EQ(db_->rows("SELECT name, value FROM settings"),
            (std::vector<std::vector<std::string>>{{"version", std::to_string(GetParam().version)}}));
}

TEST_P(BuiltBase, HoldsAThousandOpenWordsOfAllDifficulties) {
  std::map<std::string, int> perDifficulty;
  int total = 0;
  for (const auto& row : db_->rows("SELECT difficulty, passed FROM word")) {
    ++perDifficulty[row[0]];
    ++total;
    // Open means an empty string: a NULL would read as "<null>" and fail here.
    EXPECT_EQ(row[1], "");
  }
  EXPECT_GE(total, 1000);
  EXPECT_EQ(perDifficulty.size(), 3u);
  // The simple words a new player is given first: about 30 %.
  EXPECT_GE(perDifficulty["1"] * 100, total * 20);
  // Whole-number percentages: with 1000 words, difficulty 1 must hold between 200 and 400 of them.
  EXPECT_LE(perDifficulty["1"] * 100, total * 40);
}

TEST_P(BuiltBase, EveryWordFitsThePadAndHasUsableAssociations) {
  const auto language = GetParam().language;
  // Keyed by the word's id as text, just as the reader returns it, so both queries match without
  // conversion.
  std::map<std::string, std::vector<std::u32string>> associations;
  for (const auto& row : db_->rows("SELECT word_id, definition FROM definition")) {
    // Text that cannot be decoded becomes an empty string, which the checks below reject.
    associations[row[0]].push_back(wordbase::decodeUtf8(row[1]).value_or(U""));
  }
  for (const auto& row : db_->rows("SELECT _id, word FROM word")) {
    const auto word = wordbase::decodeUtf8(row[1]).value_or(U"");
    SCOPED_TRACE(row[1]);
    EXPECT_GE(word.size(), 2u);
    EXPECT_LE(word.size(), 14u);
    for (char32_t c : word) EXPECT_TRUE(wordbase::isWordLetter(language, c));
    // A word without definitions gets an empty list here and fails the minimum check.
    const auto& list = associations[row[0]];
    EXPECT_GE(list.size(), wordbase::kMinAssociations);
    EXPECT_LE(list.size(), wordbase::kMaxAssociations);
    for (const auto& association : list) {
      EXPECT_FALSE(association.empty());
      EXPECT_LE(association.size(), wordbase::kMaxAssociationLength);
      EXPECT_FALSE(wordbase::givesAway(language, word, association))
          << wordbase::encodeUtf8(association);
    }
  }
  // No definition may be left pointing at a word that is not in the base. A failed query returns
  // no rows, so `at` throws and the test fails rather than passing unnoticed.
  EXPECT_EQ(db_->rows("SELECT count(*) FROM definition WHERE word_id NOT IN (SELECT _id FROM word)")
                .at(0).at(0), "0");
  EXPECT_TRUE(db_->rows(std::string("SELECT _id FROM word WHERE word = '") + GetParam().demoWord +
                        "'").empty());
}

// The last argument names the instances by language, so a run can be filtered to "en" or "ru".
INSTANTIATE_TEST_SUITE_P(
    Languages, BuiltBase,
    ::testing::Values(Base{"en", Language::en, build_settings::en_words_version, "WATER"},
                      Base{"ru", Language::ru, build_settings::ru_words_version, "БЕЛЫЙ"}),
    [](const auto& info) { return std::string(info.param.lang); });

}  // namespace
