// The builder writes the game's tables and never leaves half a base behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "sqlite_reader.h"
#include "wordbase/word_base_writer.h"

namespace {

namespace fs = std::filesystem;

// Gives a test a directory of its own under the system's temporary path, named from the run's seed
// and the test's name, so the tests here don't meet each other's files.
class WordBaseWriter : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("wordbase_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Leftovers of a run that stopped before TearDown would otherwise be taken for this run's
    // output.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string path(const char* name) const { return (dir_ / name).string(); }

  // The second number is the id and the third the difficulty; id 7 stands before id 3, while the
  // word query below expects the row of id 3 first.
  static std::vector<wordbase::WordEntry> entries() {
    return {{1, 7, 1, U"SUN", {U"SKY", U"HOT", U"YELLOW", U"SUMMER"}},
            {2, 3, 2, U"МОЛОКО", {U"КОРОВА", U"БЕЛОЕ", U"СТАКАН", U"СЫР"}}};
  }

  fs::path dir_;
};

TEST_F(WordBaseWriter, WritesWordsAssociationsAndVersion) {
  std::string error;
  ASSERT_TRUE(wordbase::writeWordBase(entries(), path("w.db"), 4, error)) << error;
  SqliteReader db(path("w.db"));
  using Rows = std::vector<std::vector<std::string>>;
  EXPECT_EQ(db.rows("SELECT _id, word, difficulty, passed FROM word"),
            (Rows{{"3", "МОЛОКО", "2", ""}, {"7", "SUN", "1", ""}}));
  // The associations must come back in the order in which the entry gives them.
  EXPECT_EQ(db.rows("SELECT definition FROM definition where word_id = 7 "),
            (Rows{{"SKY"}, {"HOT"}, {"YELLOW"}, {"SUMMER"}}));
  EXPECT_EQ(db.rows("SELECT value FROM settings WHERE name = 'version'"), (Rows{{"4"}}));
  EXPECT_FALSE(fs::exists(path("w.db.tmp")));
}

TEST_F(WordBaseWriter, FailedBuildKeepsThePreviousBaseAndLeavesNoTemporary) {
  std::string error;
  ASSERT_TRUE(wordbase::writeWordBase(entries(), path("w.db"), 2, error));
  auto clash = entries();
  // Both entries now carry id 7.
  clash[1].id = clash[0].id;  // the second insert fails halfway through
  EXPECT_FALSE(wordbase::writeWordBase(clash, path("w.db"), 3, error));
  EXPECT_NE(error.find("w.db"), std::string::npos);
  EXPECT_FALSE(fs::exists(path("w.db.tmp")));
  // Version 2 and two words show that the refused build for version 3 did not touch the finished
  // base.
  SqliteReader db(path("w.db"));
  EXPECT_EQ(db.rows("SELECT value FROM settings").at(0).at(0), "2");
  EXPECT_EQ(db.rows("SELECT count(*) FROM word").at(0).at(0), "2");

  // The writer has to report a directory that does not exist instead of succeeding.
  EXPECT_FALSE(wordbase::writeWordBase(entries(), path("missing/w.db"), 2, error));
}

}  // namespace
