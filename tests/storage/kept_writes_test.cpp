// Settings writes that the disk refused are kept, answered from, and
// stored by the first write that succeeds once the disk is back.
#include <gtest/gtest.h>

#include "store_fixture.h"
#include "support/disk_faults.h"

namespace {

// Makes the settings connection fail in the way given by the test parameter, checks that refused
// updates throw yet are still answered by the getters, then restores the disk and reopens the
// store to see what was stored. Both ways out of the kept state are covered: a later successful
// write and closing the store. The language is set to English because several of the keys depend
// on it.
class KeptWritesTest : public StoreTest, public testing::WithParamInterface<DiskFault> {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    ship_all({}, {});
    ASSERT_NE(open_store(), nullptr);
    ge_cur_locale = GE_LOCALE_EN;
  }
  SqlDatabase& settings() { return *store_->settings_connection(); }
};

TEST_P(KeptWritesTest, EveryFieldIsStoredOnceTheDiskIsBack) {
  DB& db = *store_;
  db.updateTimeState(100);
  db.updateLettersMapState("0000");
  GetParam().fail(settings());

  EXPECT_THROW(db.updateCrystallsAmount(40), SqlDatabaseException);
  EXPECT_THROW(db.updateTimeState(120), SqlDatabaseException);
  EXPECT_THROW(db.updateTimeState(121), SqlDatabaseException);  // replaces the kept 120
  EXPECT_THROW(db.updateCurWord(7), SqlDatabaseException);
  EXPECT_THROW(db.eraseCurWordState(), SqlDatabaseException);  // the word's keys, kept ones too
  EXPECT_THROW(db.updateLettersMapState("0101"), SqlDatabaseException);
  EXPECT_EQ(db.getCrystallsAmount(), 40);
  EXPECT_EQ(db.getTimeState(), 121);
  // No kept or stored word may show through after the erase, so the answer is -1 and not the 7
  // kept just before.
  EXPECT_EQ(db.getStoredWordId(), -1);
  EXPECT_EQ(db.getLettersMapState(), "0101");

  GetParam().recover(settings());
  // An unrelated write: its success also stores the kept changes, leaving none.
  db.updateLaunchCount(3);
  EXPECT_EQ(db.kept_changes(), 0u);
  close_store();

  ASSERT_NE(open_store(), nullptr);
  EXPECT_EQ(store_->getCrystallsAmount(), 40);
  EXPECT_EQ(store_->getTimeState(), 121);
  EXPECT_EQ(store_->getStoredWordId(), -1);
  EXPECT_EQ(store_->getLettersMapState(), "0101");
  EXPECT_EQ(store_->getLaunchCount(), 3);
}

TEST_P(KeptWritesTest, KeptWritesAreStoredWhenTheStoreCloses) {
  GetParam().fail(settings());
  EXPECT_THROW(store_->updateCrystallsAmount(40), SqlDatabaseException);
  // Recovered before closing, with no write in between, so closing alone has to store the 40.
  GetParam().recover(settings());
  close_store();
  ASSERT_NE(open_store(), nullptr);
  EXPECT_EQ(store_->getCrystallsAmount(), 40);
}

INSTANTIATE_TEST_SUITE_P(Disks, KeptWritesTest, testing::Values(disk_faults::kReadOnly, disk_faults::kFull),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
