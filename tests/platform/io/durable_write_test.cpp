/*
 * Checks the order of file system calls behind writeFile() and renameFile(), which decides what
 * survives a crash. A recording file system takes the place of the real one, notes each call and
 * can be told to fail at a named step. The calls still reach the disk, so the cases compare both
 * the list of calls and the files left behind.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/resources/file_utils.h"
#include "platform/resources/recording_file_system.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace platform {
namespace {

class DurableWrite : public ::testing::Test {
 protected:
  // The temporary folder's path ends in a slash, and the recorded folder name has none.
  std::string folder() const { return dir_.path().substr(0, dir_.path().size() - 1); }

  // The order of these members matters: target_ is built from dir_ and temp_ from target_. use_
  // comes last, so it is destroyed before the files_ it refers to.
  TempDir dir_;
  std::string target_ = dir_.file("settings.db");
  std::string temp_ = target_ + ".tmp";
  RecordingFileSystem files_;
  Current<FileSystem>::Override use_{FileSystem::inUse, files_};
};

TEST_F(DurableWrite, SyncsTheFileBeforeTheRenameAndTheFolderAfterIt) {
  ASSERT_TRUE(FileUtils::writeFile(target_, "old"));
  // Forgets the calls of the first write, so the list below is that of the overwrite alone.
  files_.calls.clear();
  ASSERT_TRUE(FileUtils::writeFile(target_, "new"));
  EXPECT_EQ(files_.calls, (std::vector<std::string>{"create " + temp_, "write " + temp_, "sync " + temp_,
                                                    "close " + temp_, "rename " + temp_ + " " + target_,
                                                    "syncFolder " + folder()}));
  EXPECT_EQ(FileUtils::instance().readString(target_), "new");
}

TEST_F(DurableWrite, AFailedStepKeepsTheOldFileAndLeavesNoTemporaryOne) {
  for (const char* step : {"create", "write", "sync", "close", "rename"}) {
    SCOPED_TRACE(step);
    // The failure of the round before must be lifted first, or writing "old" would fail too.
    files_.failing.clear();
    ASSERT_TRUE(FileUtils::writeFile(target_, "old"));
    files_.failing = step;
    files_.calls.clear();
    EXPECT_FALSE(FileUtils::writeFile(target_, "new"));
    EXPECT_EQ(FileUtils::instance().readString(target_), "old");
    EXPECT_FALSE(FileUtils::isRegularFile(temp_));
    // The clean-up is the last call after each failure, even when creating the temporary file is
    // what failed.
    EXPECT_EQ(files_.calls.back(), "remove " + temp_);
    // Nothing is renamed over the target unless the new content is on the disk.
    bool renamed = std::count(files_.calls.begin(), files_.calls.end(), "rename " + temp_ + " " + target_) > 0;
    // Made a std::string so that the texts are compared and not the pointers.
    EXPECT_EQ(renamed, step == std::string("rename"));
  }
}

// By this step the rename has already put the new content in place, so the write counts as done
// and the failure is only logged.
TEST_F(DurableWrite, AFolderThatCannotBeSyncedIsLoggedAndTheNewContentStands) {
  files_.failing = "syncFolder";
  LogCapture log;
  EXPECT_TRUE(FileUtils::writeFile(target_, "new"));
  EXPECT_EQ(FileUtils::instance().readString(target_), "new");
  EXPECT_EQ(log.lines, std::vector<std::string>{"files: the folder of " + target_ + " could not be synced"});
}

TEST_F(DurableWrite, ARenameSyncsTheFolderItLandsIn) {
  ASSERT_TRUE(FileUtils::writeFile(temp_, "copied"));
  files_.calls.clear();
  ASSERT_TRUE(FileUtils::renameFile(temp_, target_));
  EXPECT_EQ(files_.calls, (std::vector<std::string>{"rename " + temp_ + " " + target_, "syncFolder " + folder()}));
  files_.calls.clear();
  EXPECT_FALSE(FileUtils::renameFile(temp_, target_));  // gone: nothing to sync
  EXPECT_EQ(files_.calls, std::vector<std::string>{"rename " + temp_ + " " + target_});
}

}  // namespace
}  // namespace platform
