// Install and upgrade of the shipped files, and recovery from broken ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "platform/resources/file_utils.h"
#include "platform/resources/recording_file_system.h"
#include "store_fixture.h"

namespace {

// Ships known files, seeds the writable folder with older, damaged or half-finished ones where a
// case needs them, opens the store and then reads the installed files through separate queries. In
// the upgrade cases the seeding comes before open_store(), because opening is what installs and
// upgrades. The shipped ids 1, 2 and 4 are set against the ids 1, 2 and 3 of
// install_played_base(): 1 can carry its mark over, the mark of 3 has no row to go to, and 4 has
// no earlier state.
const std::vector<FixtureWord> kShippedWords = {
    {1, "STAR", 1, nullptr, {"SKY", "NIGHT", "LIGHT", "SUN"}},
    {2, "MOON", 1, nullptr, {"NIGHT", "TIDE", "CRATER", "SILVER"}},
    {4, "COMET", 2, nullptr, {"TAIL", "ICE", "ORBIT", "DUST"}},
};

class InstallTest : public StoreTest {
 protected:
  std::vector<std::string> passed_ids(const std::string& file) {
    return query_column(installed(file), "SELECT _id FROM word WHERE passed = 'p' ORDER BY _id");
  }
  std::string version_of(const std::string& file) {
    auto v = query_column(installed(file), "SELECT value FROM settings WHERE name = 'version'");
    return v.empty() ? "<none>" : v.front();
  }
  // An installed English base of `version` with words 1 and 3 passed.
  void install_played_base(int version) {
    // Word 2 is installed without a mark, so an upgrade that marked everything would be caught as
    // well as one that lost the mark of word 1.
    make_word_base(installed("enwords.db"), version,
                   {{1, "STAR", 1, "p", {"SKY"}}, {2, "MOON", 1, "", {"TIDE"}}, {3, "OLD", 1, "p", {"GONE"}}});
  }
};

TEST_F(InstallTest, FirstStartInstallsEveryShippedFile) {
  ship_all(kShippedWords, kShippedWords);
  ASSERT_NE(open_store(), nullptr);
  for (const char* name : {"settings.db", "ruwords.db", "enwords.db"}) {
    EXPECT_TRUE(platform::FileUtils::isRegularFile(installed(name))) << name;
  }
  EXPECT_EQ(version_of("settings.db"), "1");
  // WAL mode is recorded in the database file, so a separate connection sees it. The synchronous
  // level belongs to a connection and has to be asked of the store's own.
  EXPECT_EQ(query_column(installed("settings.db"), "PRAGMA journal_mode"), std::vector<std::string>({"wal"}));
  EXPECT_EQ(store_->settings_connection()->getScalar("PRAGMA synchronous", -1), 1);  // NORMAL
  store_->loadWordsBase();
  EXPECT_EQ(store_->getAllWordsCount(), 3);
  close_store();
  // A new connection reports "delete" for a file that is not marked as WAL, so the word base stays
  // a single file once closed.
  EXPECT_EQ(query_column(installed("enwords.db"), "PRAGMA journal_mode"), std::vector<std::string>({"delete"}));
}

TEST_F(InstallTest, UpgradeCarriesPassedMarksById) {
  ship_all(kShippedWords, kShippedWords);
  install_played_base(DB::kEnWordsVersion - 1);
  ASSERT_NE(open_store(), nullptr);
  EXPECT_EQ(version_of("enwords.db"), std::to_string(DB::kEnWordsVersion));
  EXPECT_EQ(passed_ids("enwords.db"), std::vector<std::string>({"1"}));  // 3 is gone, 4 is new and open
  EXPECT_FALSE(platform::FileUtils::isRegularFile(installed("tmp_enwords.db")));
}

TEST_F(InstallTest, UpgradedCopyIsOnTheDiskBeforeItTakesTheName) {
  ship_all(kShippedWords, kShippedWords);
  install_played_base(DB::kEnWordsVersion - 1);
  platform::RecordingFileSystem files;
  // The override must be in place before open_store(), or the install would go to the real file
  // system unrecorded. `files` is declared first and so outlives it.
  platform::Current<platform::FileSystem>::Override use(platform::FileSystem::inUse, files);
  ASSERT_NE(open_store(), nullptr);
  std::string temporary = installed("tmp_enwords.db");
  // Gives the position of a recorded call. A call that was never made gives files.calls.size(),
  // which is why `placed` is checked against the size before the order is compared.
  auto at = [&](const std::string& call) {
    return std::find(files.calls.begin(), files.calls.end(), call) - files.calls.begin();
  };
  // The shipped copy is written whole, then put in place and its folder synced.
  auto copied = at("rename " + temporary + ".tmp " + temporary);
  auto placed = at("rename " + temporary + " " + installed("enwords.db"));
  ASSERT_LT(placed, static_cast<long>(files.calls.size()));
  // The bytes must reach the disk before the first rename; otherwise a crash could leave a
  // finished-looking name on an incomplete file.
  EXPECT_LT(at("sync " + temporary + ".tmp"), copied);
  EXPECT_LT(copied, placed);
  // Guards the index below. The rfind at position 0 is a prefix test, so the folder sync must be
  // the very next call after the final rename.
  ASSERT_LT(placed + 1, static_cast<long>(files.calls.size()));
  EXPECT_EQ(files.calls[placed + 1].rfind("syncFolder ", 0), 0u);
}

TEST_F(InstallTest, CallbackGetsTheNewCopyBesideTheInstalledFile) {
  // With settings.db alone shipped, opening leaves the Russian base out, and the check can be
  // called by hand with chosen versions.
  make_settings_db(shipped("settings.db"));
  ASSERT_NE(open_store(), nullptr);
  make_word_base(shipped("ruwords.db"), 4, kShippedWords);
  // Below, equal to and above the shipped version 4: the callback is expected once for 3 and not
  // at all for 4 and 5.
  for (int installed_version : {3, 4, 5}) {
    make_word_base(installed("ruwords.db"), installed_version, {});
    std::vector<std::string> calls;
    store_->checkBaseFileAndCallUpdateCode(
        shipped("ruwords.db"), 4, installed("ruwords.db"), installed("tmp_ruwords.db"),
        [&](const std::string& fresh, int fresh_version, const std::string& old, int old_version) {
          calls.push_back(fresh + " " + std::to_string(fresh_version) + " " + old + " " + std::to_string(old_version));
          // While the callback runs both files exist: the fresh one is still byte for byte the
          // shipped one, and the old one still says version 3. The replacement may happen only
          // after it returns, or there would be no marks left to read.
          EXPECT_EQ(read_file(fresh), read_file(shipped("ruwords.db")));
          EXPECT_EQ(query_column(old, "SELECT value FROM settings WHERE name = 'version'"),
                    std::vector<std::string>({"3"}));
        });
    std::vector<std::string> expected;
    if (installed_version < 4) {
      expected.push_back(installed("tmp_ruwords.db") + " 4 " + installed("ruwords.db") + " 3");
    }
    EXPECT_EQ(calls, expected) << "installed version " << installed_version;
    // The higher version wins: 3 becomes 4, 4 stays 4 and 5 stays 5.
    EXPECT_EQ(query_column(installed("ruwords.db"), "SELECT value FROM settings WHERE name = 'version'"),
              std::vector<std::string>({std::to_string(std::max(installed_version, 4))}));
    std::filesystem::remove(installed("ruwords.db"));
  }
}

TEST_F(InstallTest, SameOrNewerInstalledBaseIsLeftAlone) {
  ship_all(kShippedWords, kShippedWords);
  for (int version : {DB::kEnWordsVersion, DB::kEnWordsVersion + 1}) {
    install_played_base(version);
    std::string before = read_file(installed("enwords.db"));
    ASSERT_NE(open_store(), nullptr);
    // Closed before the comparison, so that anything written on closing would show up too.
    close_store();
    EXPECT_EQ(read_file(installed("enwords.db")), before) << "version " << version;
    std::filesystem::remove(installed("enwords.db"));
  }
}

// What an interrupted earlier upgrade can leave behind: none of it may reach
// the new base, and the player's marks survive.
TEST_F(InstallTest, InterruptedUpgradeLosesNothing) {
  struct Case {
    const char* what;
    std::function<void(const std::string& tmp)> leave;  // given the temporary path
  };
  std::vector<Case> cases = {
      {"half-written temporary file", [](const std::string& tmp) { write_file(tmp, "SQLite format 3"); }},
      {"stale temporary file of another base",
       [](const std::string& tmp) {
         // Word 9 is in neither real base. If this file were reused, its mark would appear in
         // passed_ids() and the count would not be 3.
         make_word_base(tmp, 1, {{9, "NINE", 1, "p", {"X"}}});
       }},
      {"crash between copy and rename",
       [](const std::string& tmp) {
         // A finished copy that already has the mark of word 1. The next start must end in the
         // same state as an upgrade from scratch.
         make_word_base(tmp, DB::kEnWordsVersion, kShippedWords);
         run_sql(tmp, "UPDATE word SET passed='p' WHERE _id = 1");
       }},
      {"journal of a crashed update",
       [](const std::string& tmp) {
         write_file(tmp, "junk");
         // SQLite looks for a journal by the base's name plus "-journal", so one left here would
         // sit beside the next temporary copy.
         write_file(tmp + "-journal", std::string(1024, 'j'));
       }},
  };
  ship_all(kShippedWords, kShippedWords);
  for (const auto& c : cases) {
    install_played_base(DB::kEnWordsVersion - 1);
    c.leave(installed("tmp_enwords.db"));
    ASSERT_NE(open_store(), nullptr) << c.what;
    store_->loadWordsBase();
    EXPECT_EQ(store_->getAllWordsCount(), 3) << c.what;
    close_store();
    EXPECT_EQ(version_of("enwords.db"), std::to_string(DB::kEnWordsVersion)) << c.what;
    EXPECT_EQ(passed_ids("enwords.db"), std::vector<std::string>({"1"})) << c.what;
    // The prefix also catches journals and partial copies, not just tmp_enwords.db itself.
    EXPECT_TRUE(files_starting_with(writable_, "tmp_").empty()) << c.what;
    // Emptying the whole folder, settings included, keeps one case's leftovers from reaching the
    // next.
    std::filesystem::remove_all(writable_);
    std::filesystem::create_directories(writable_);
  }
}

TEST_F(InstallTest, FailedUpgradeKeepsTheInstalledBase) {
  ship_all(kShippedWords, kShippedWords);
  // A base whose word table lacks `passed` cannot hand its marks over.
  run_sql(installed("enwords.db"),
          "CREATE TABLE word (_id INTEGER, word TEXT); CREATE TABLE settings (name TEXT, value TEXT);"
          "INSERT INTO settings VALUES ('version', '1');");
  std::string before = read_file(installed("enwords.db"));
  // A word base that cannot be upgraded does not stop the store from opening; the old file stays
  // in use, byte for byte.
  ASSERT_NE(open_store(), nullptr);
  EXPECT_EQ(read_file(installed("enwords.db")), before);
  EXPECT_TRUE(logged("enwords.db stays at version 1"));
  EXPECT_TRUE(files_starting_with(writable_, "tmp_").empty());
}

TEST_F(InstallTest, CopyNeverOverwrites) {
  ship_all({}, {});
  ASSERT_NE(open_store(), nullptr);
  write_file(installed("mine.db"), "player data");
  // An existing target makes the copy return false and keeps its content; a free name gets an
  // exact copy.
  EXPECT_FALSE(store_->copy_file(shipped("settings.db"), installed("mine.db")));
  EXPECT_EQ(read_file(installed("mine.db")), "player data");
  EXPECT_TRUE(store_->copy_file(shipped("settings.db"), installed("copy.db")));
  EXPECT_EQ(read_file(installed("copy.db")), read_file(shipped("settings.db")));
}

TEST_F(InstallTest, UnreadableFilesAreKeptAsideAndReplaced) {
  ship_all(kShippedWords, kShippedWords);
  for (const char* name : {"settings.db", "enwords.db"}) {
    // These bytes lack the header a SQLite file starts with, so the file cannot be read as a
    // database.
    std::string junk(8192, '\x5a');
    write_file(installed(name), junk);
    ASSERT_NE(open_store(), nullptr) << name;
    EXPECT_EQ(store_->getLayoutIdx(), 4) << name;  // the game goes on with the shipped copy
    store_->loadWordsBase();
    EXPECT_EQ(store_->getAllWordsCount(), 3) << name;
    close_store();
    // The end of the name is not fixed, hence the search by prefix. Exactly one file with the
    // original bytes must remain, so nothing of the player's is thrown away.
    auto kept = files_starting_with(writable_, std::string(name) + ".broken-");
    ASSERT_EQ(kept.size(), 1u) << name;
    EXPECT_EQ(read_file(installed(kept.front())), junk);
    EXPECT_TRUE(logged(std::string("STARLOOM : ") + name + " cannot be read")) << name;
    std::filesystem::remove_all(writable_);
    std::filesystem::create_directories(writable_);
    // Otherwise the messages of the settings.db round would still be there in the enwords.db
    // round.
    log_.lines.clear();
  }
}

TEST_F(InstallTest, MissingShippedSettingsFailsCleanly) {
  make_word_base(shipped("enwords.db"), DB::kEnWordsVersion, kShippedWords);
  EXPECT_EQ(open_store(), nullptr);
  EXPECT_TRUE(logged("settings.db is missing"));
  // A failed start must not leave a file under this name, since the next start could take it for
  // an installed one.
  EXPECT_FALSE(platform::FileUtils::isRegularFile(installed("settings.db")));
}

}  // namespace
