// An installed base of the shipped version, upgraded to the one the build
// makes: every passed mark, carried by id, lands on the same word (or the same
// word respelt), never on another one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "sqlite_reader.h"
#include "storage/db.h"
#include "support/temp_dir.h"
#include "support/word_base_file.h"
#include "wordbase/check_word_list.h"
#include "wordbase/utf8.h"

namespace {

using wordbase::Language;

struct Base {
  const char* lang;
  Language language;
  int version;
};

// Shows the language in GoogleTest's output instead of the struct's bytes.
void PrintTo(const Base& base, std::ostream* out) { *out << base.lang; }

// The list (".txt") and its id table (".ids") differ only in the extension.
std::string wordsFile(const Base& base, const char* extension) {
  return std::string(STARLOOM_SOURCE_DIR) + "/assets/words/" + base.lang + extension;
}

wordbase::ShippedIds readTable(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  std::vector<std::string> errors;
  auto table = wordbase::parseShippedIds(text.str(), errors);
  // The message is evaluated only when the check fails, so front() is not called on an empty
  // vector.
  EXPECT_TRUE(errors.empty()) << path << " " << errors.front();
  return table;
}

// The installed base of the shipped version, every word passed.
void installPlayedBase(const std::string& path, const wordbase::ShippedIds& table, int version) {
  std::vector<FixtureWord> words;
  for (const auto& [id, word] : table.words) {
    // Id, word and the "p" mark are what the test follows; difficulty 1 and the association "X"
    // are mere filling.
    words.push_back({id, wordbase::encodeUtf8(word), 1, "p", {"X"}});
  }
  make_word_base(path, version, words);
}

class UpgradeOverShippedIds : public ::testing::TestWithParam<Base> {};

TEST_P(UpgradeOverShippedIds, PassedMarksLandOnTheSameWords) {
  const Base& base = GetParam();
  if (!std::filesystem::exists(wordsFile(base, ".ids"))) GTEST_SKIP() << "no id table";
  const auto table = readTable(wordsFile(base, ".ids"));
  const auto list = wordbase::checkWordListFile(wordsFile(base, ".txt"), base.language);
  // New spellings by id, taken from the list's '# renamed:' lines: the only changes of a word that
  // the test accepts.
  std::map<int, std::u32string> respelt;
  for (const auto& rename : list.notes.renamed) respelt[rename.id] = rename.to;

  TempDir dir;
  const std::string built = std::string(STARLOOM_ASSETS_DIR) + "/db/" + base.lang + "words.db";
  // Works on a copy, because the upgrade writes the marks into the fresh base and the built file
  // must stay as it is.
  std::filesystem::copy_file(built, dir.file("fresh.db"));
  // One version below the build's, so that there is an upgrade to do.
  installPlayedBase(dir.file("installed.db"), table, base.version - 1);
  DB::update_words_db(dir.file("fresh.db"), base.version, dir.file("installed.db"),
                      base.version - 1);

  SqliteReader upgraded(dir.file("fresh.db"));
  size_t carried = 0;
  for (const auto& row : upgraded.rows("SELECT _id, word, passed FROM word")) {
    const int id = std::stoi(row[0]);
    const auto word = wordbase::decodeUtf8(row[1]).value_or(U"");
    auto shipped = table.words.find(id);
    // An id the shipped table does not have is a new word and must start without a mark.
    if (shipped == table.words.end()) {
      EXPECT_EQ(row[2], "") << "new word " << row[1] << " starts passed";
      continue;
    }
    ++carried;
    EXPECT_EQ(row[2], "p") << row[1];
    // contains() is asked first, so the subscript does not insert an empty spelling for an id that
    // was never renamed.
    EXPECT_TRUE(word == shipped->second || (respelt.contains(id) && respelt[id] == word))
        << "id " << id << " was " << wordbase::encodeUtf8(shipped->second) << ", is " << row[1];
  }
  // Keeps the test from passing on nothing: a base that cannot be read gives no rows, and the loop
  // would check none. More than half of the shipped ids must still be there.
  EXPECT_GT(carried, table.words.size() / 2);
}

// The versions come from the game's own constants in DB, so the upgrade is tested with the numbers
// the game uses.
INSTANTIATE_TEST_SUITE_P(Languages, UpgradeOverShippedIds,
                         ::testing::Values(Base{"en", Language::en, DB::kEnWordsVersion},
                                           Base{"ru", Language::ru, DB::kRuWordsVersion}),
                         [](const auto& info) { return std::string(info.param.lang); });

}  // namespace
