// A stored file is set aside only when SQLite says it is damaged; a file out
// of reach for now is left alone, one that lost its version row is kept,
// and a damaged word base comes back with the passed marks still readable.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <ostream>

#include "storage/sql_exceptions.h"
#include "store_fixture.h"

namespace {

// Every descriptor of the process taken while it lives, as at a start with
// none left.
class NoFreeDescriptors {
 public:
  NoFreeDescriptors() {
    getrlimit(RLIMIT_NOFILE, &saved_);
    rlimit low = saved_;
    // Lowering the soft limit keeps the loop below short where a process may open very many files;
    // min() never raises it.
    low.rlim_cur = std::min<rlim_t>(saved_.rlim_cur, 1024);
    setrlimit(RLIMIT_NOFILE, &low);
    // dup() returns -1 once no descriptor is free, which ends the loop. Each copy is kept so that
    // the destructor can close it.
    for (int fd; (fd = dup(STDERR_FILENO)) >= 0;) held_.push_back(fd);
  }
  ~NoFreeDescriptors() {
    for (int fd : held_) close(fd);
    setrlimit(RLIMIT_NOFILE, &saved_);
  }

 private:
  rlimit saved_{};
  std::vector<int> held_;
};

std::vector<FixtureWord> many_words(int count) {
  std::vector<FixtureWord> words;
  // The ids run from 1 without gaps, so the highest id equals the count; the zeroed-page test
  // relies on that for word 1000.
  for (int id = 1; id <= count; ++id)
    words.push_back({id, "WORD" + std::to_string(id), 1, nullptr, {"A", "B", "C", "D"}});
  return words;
}

// SQLite counts pages from 1, so with a page size of 4096 page 3 starts at byte 8192. Opening for
// both reading and writing keeps the rest of the file; writing alone would truncate it.
void zero_page(const std::string& path, int page) {
  int size = std::stoi(query_column(path, "PRAGMA page_size").front());
  std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
  file.seekp(static_cast<std::streamoff>(page - 1) * size);
  file.write(std::string(size, '\0').data(), size);
}

class DamageTest : public StoreTest {
 protected:
  // Gives a count rather than a yes or no, so a message logged twice fails the checks that expect
  // one.
  long lines_with(const std::string& fragment) const {
    return std::count_if(log_.lines.begin(), log_.lines.end(),
                         [&](const std::string& line) { return line.find(fragment) != std::string::npos; });
  }
};

TEST_F(DamageTest, StartWithoutFreeDescriptorsKeepsTheStoredGame) {
  ship_all({}, {});
  ASSERT_NE(open_store(), nullptr);
  store_->updateCrystallsAmount(77);
  store_->updateLaunchCount(12);
  close_store();
  std::string before = read_file(installed("settings.db"));
  // The sanitizer build checks a type on first use through a pipe of its
  // own: its first look at the layer's exception happens here, while
  // descriptors are free.
  try {
    SqlDatabase(writable_ + "missing/x.db", false);
    ADD_FAILURE() << "a file in a missing folder was opened";
  } catch (const SqlDatabaseException& e) {
    EXPECT_EQ(e.code(), 14);  // SQLITE_CANTOPEN
    EXPECT_FALSE(e.is_damage());
  }
  {
    // The block ends before the file checks, because reading the folder and the file needs
    // descriptors that are free again.
    NoFreeDescriptors none;
    EXPECT_EQ(open_store(), nullptr);
  }
  EXPECT_EQ(lines_with("settings.db cannot be opened now"), 1);
  EXPECT_TRUE(files_starting_with(writable_, "settings.db.broken").empty());
  // Comparing the bytes shows that the failed start neither replaced nor changed the file.
  EXPECT_EQ(read_file(installed("settings.db")), before);

  ASSERT_NE(open_store(), nullptr);
  EXPECT_EQ(store_->getCrystallsAmount(), 77);
  EXPECT_EQ(store_->getLaunchCount(), 12);
}

TEST_F(DamageTest, SettingsWithoutAVersionOrAnOlderOneKeepTheirRows) {
  struct Case {
    const char* damage;
    const char* version_after;
    const char* logged;
  };
  // An empty and a missing version are both written back as 1, while an older version that can be
  // read stays as it is, here 0.
  const Case cases[] = {
      {"UPDATE settings SET value = '' WHERE name = 'version'", "1", "settings.db had no version"},
      {"DELETE FROM settings WHERE name = 'version'", "1", "settings.db had no version"},
      {"UPDATE settings SET value = '0' WHERE name = 'version'", "0", "settings.db stays at version 0"},
  };
  ship_all({}, {});
  for (const Case& c : cases) {
    ASSERT_NE(open_store(), nullptr);
    store_->updateLaunchCount(9);
    store_->updateAchievementsState("0110");
    // The store is closed before the row is changed from outside, so the next open meets the
    // change as a new start would.
    close_store();
    run_sql(installed("settings.db"), c.damage);

    ASSERT_NE(open_store(), nullptr) << c.damage;
    EXPECT_EQ(store_->getLaunchCount(), 9) << c.damage;
    EXPECT_EQ(store_->getAchievementsState(), "0110") << c.damage;
    EXPECT_EQ(query_column(installed("settings.db"), "SELECT value FROM settings WHERE name = 'version'"),
              std::vector<std::string>{c.version_after})
        << c.damage;
    EXPECT_TRUE(files_starting_with(writable_, "settings.db.broken").empty()) << c.damage;
    EXPECT_EQ(lines_with(c.logged), 1) << c.damage;
    close_store();
    // Puts the version right for the next case. The log is emptied too, since the first two cases
    // expect the same message and the second would otherwise count 2.
    run_sql(installed("settings.db"), "UPDATE settings SET value = '1' WHERE name = 'version'");
    log_.lines.clear();
  }
}

TEST_F(DamageTest, SettingsWithoutTheirTableAreSetAside) {
  ship_all({}, {});
  // Runs before the first open, so the store meets a valid database that only lacks the settings
  // table.
  run_sql(installed("settings.db"), "CREATE TABLE other (x);");
  ASSERT_NE(open_store(), nullptr);
  EXPECT_EQ(store_->getLayoutIdx(), 4);
  EXPECT_EQ(files_starting_with(writable_, "settings.db.broken-").size(), 1u);
  EXPECT_TRUE(logged("settings.db cannot be read (no settings table); kept as"));
}

// The base's last page of words zeroed, at start-up or before a load.
struct ZeroedPage {
  const char* when;
  bool before_start;
};

// GoogleTest finds this overload by the argument's type and prints the case's name instead of the
// raw bytes of the struct.
void PrintTo(const ZeroedPage& page, std::ostream* out) { *out << page.when; }

class ZeroedPageTest : public DamageTest, public testing::WithParamInterface<ZeroedPage> {};

TEST_P(ZeroedPageTest, BaseComesBackWithTheMarksStillReadable) {
  const int kWords = 1000;
  ship_all({}, many_words(kWords));
  ASSERT_NE(open_store(), nullptr);
  ge_cur_locale = GE_LOCALE_EN;
  // The marks are spread on purpose: 1, 2 and 500 lie on pages that survive, and 1000 on the one
  // about to be zeroed.
  run_sql(installed("enwords.db"), "UPDATE word SET passed = 'p' WHERE _id IN (1, 2, 500, 1000)");
  // dbstat lists the pages of each table. The leaf with the highest number is taken as the one
  // with the last words, and the missing mark for 1000 below confirms it.
  std::string last_leaf =
      query_column(installed("enwords.db"), "SELECT max(pageno) FROM dbstat WHERE name = 'word' AND pagetype = 'leaf'")
          .front();
  // In the start case the store is closed around the damage and opened again; in the load case it
  // stays open, and loadWordsBase() is the first to meet the zeroed page.
  if (GetParam().before_start) close_store();
  zero_page(installed("enwords.db"), std::stoi(last_leaf));
  if (GetParam().before_start) {
    ASSERT_NE(open_store(), nullptr);
  }

  store_->loadWordsBase();
  EXPECT_EQ(query_column(installed("enwords.db"), "PRAGMA quick_check"), std::vector<std::string>{"ok"});
  // All 1000 words are back, although a page of them was lost; only the mark on that page is gone.
  EXPECT_EQ(store_->getAllWordsCount(), kWords);
  // 1000 lived on the zeroed page; the others are carried over.
  EXPECT_EQ(query_column(installed("enwords.db"), "SELECT _id FROM word WHERE passed = 'p' ORDER BY _id"),
            std::vector<std::string>({"1", "2", "500"}));
  EXPECT_EQ(files_starting_with(writable_, "enwords.db.broken-").size(), 1u);
  // One line in both cases: when the start has already dealt with the damage, the load that
  // follows must not report it again.
  EXPECT_EQ(lines_with("enwords.db cannot be read"), 1);
  EXPECT_TRUE(files_starting_with(writable_, "tmp_").empty());
}

INSTANTIATE_TEST_SUITE_P(When, ZeroedPageTest,
                         testing::Values(ZeroedPage{"AtStart", true}, ZeroedPage{"AtLoad", false}),
                         [](const auto& info) { return std::string(info.param.when); });

}  // namespace
