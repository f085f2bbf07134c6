// Journal and shared-memory files beside a base that is replaced or set
// aside. The seeds are ones SQLite itself leaves alone when it opens the
// base (a journal whose first byte is zero is not hot; a shared-memory
// file is not read outside WAL mode), so only our own handling moves them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/resources/file_utils.h"
#include "store_fixture.h"

namespace {

using platform::FileUtils;

const std::vector<FixtureWord> kShippedWords = {
    {1, "STAR", 1, nullptr, {"SKY", "NIGHT", "LIGHT", "SUN"}},
    {2, "MOON", 1, nullptr, {"NIGHT", "TIDE", "CRATER", "SILVER"}},
};

const std::string kJournal = std::string(512, '\0') + "stale journal";
const std::string kShm = std::string(1024, 's');

class SidecarFilesTest : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    ship_all(kShippedWords, kShippedWords);
  }
  void seed_sidecars(const std::string& base) {
    write_file(base + "-journal", kJournal);
    write_file(base + "-shm", kShm);
  }
  bool has_sidecar(const std::string& base) const {
    return FileUtils::isRegularFile(base + "-journal") || FileUtils::isRegularFile(base + "-shm");
  }
};

TEST_F(SidecarFilesTest, ReplacedBaseTakesItsSidecarsWithIt) {
  make_word_base(installed("enwords.db"), DB::kEnWordsVersion - 1, {{1, "STAR", 1, "p", {"SKY"}}});
  seed_sidecars(installed("enwords.db"));
  ASSERT_NE(open_store(), nullptr);
  close_store();
  EXPECT_EQ(query_column(installed("enwords.db"), "SELECT value FROM settings WHERE name = 'version'"),
            std::vector<std::string>({std::to_string(DB::kEnWordsVersion)}));
  EXPECT_FALSE(has_sidecar(installed("enwords.db")));
}

TEST_F(SidecarFilesTest, SetAsideBaseKeepsItsSidecarsUnderItsNewName) {
  write_file(installed("enwords.db"), std::string(8192, '\x5a'));
  seed_sidecars(installed("enwords.db"));
  ASSERT_NE(open_store(), nullptr);
  close_store();
  std::string kept;
  for (const std::string& name : files_starting_with(writable_, "enwords.db.broken-")) {
    if (name.find("-journal") == std::string::npos && name.find("-shm") == std::string::npos) kept = installed(name);
  }
  ASSERT_FALSE(kept.empty());
  EXPECT_EQ(read_file(kept + "-journal"), kJournal);
  EXPECT_EQ(read_file(kept + "-shm"), kShm);
  EXPECT_FALSE(has_sidecar(installed("enwords.db")));
}

}  // namespace
