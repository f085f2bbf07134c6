/*
 * Checks how names are turned into paths and how files are read, written, renamed and removed.
 * Reading goes through one shared FileUtils, which tries the search paths in order and then the
 * asset root; the fixture points that root at a temporary folder and puts the old settings back.
 * Writing works on full paths, usually below the writable folder, which has its own override and
 * default.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/resources/file_utils.h"
#include "platform/io/test_files.h"
#include "support/log_capture.h"

using platform::FileUtils;

namespace {

// Restores the process-wide instance so tests do not leak their folders.
class FileUtilsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_root_ = files().assetRoot();
    saved_paths_ = files().searchPaths();
    files().setAssetRoot(dir_.path());
  }
  void TearDown() override {
    files().setAssetRoot(saved_root_);
    files().setSearchPaths(saved_paths_);
    // An empty path drops the override and brings back the default folder.
    files().setWritablePath("");
  }
  static FileUtils& files() { return FileUtils::instance(); }

  TempDir dir_;
  std::string saved_root_;
  std::vector<std::string> saved_paths_;
};

}  // namespace

TEST_F(FileUtilsTest, FirstSearchPathHoldingTheFileWins) {
  putFile(dir_, "fonts/md/a.fnt", "md");
  putFile(dir_, "fonts/a.fnt", "common");
  putFile(dir_, "fonts/b.fnt", "only common");
  putFile(dir_, "sound/s.mp3", "root");
  // These folders are taken below the asset root. "images/md" does not exist there and is passed
  // over, then "fonts/md" wins over "fonts" for a.fnt.
  files().setSearchPaths({"images/md", "fonts/md", "fonts", "db", "images"});

  EXPECT_EQ(files().fullPathFor("a.fnt"), dir_.file("fonts/md/a.fnt"));
  EXPECT_EQ(files().readString("a.fnt"), "md");
  EXPECT_EQ(files().readString("b.fnt"), "only common");
  // Names with folders of their own are found from the root after the paths.
  EXPECT_EQ(files().readString("sound/s.mp3"), "root");
  EXPECT_EQ(files().fullPathFor("missing.png"), "");
  // A missing file gives no value, which is not the same as an empty one.
  EXPECT_FALSE(files().readBytes("missing.png").has_value());
  EXPECT_FALSE(files().exists(""));
}

TEST_F(FileUtilsTest, SearchPathsKeepTheirOrderAndAbsolutePathsAreUsedAsGiven) {
  TempDir other;
  std::string absolute = putFile(other, "x.db", "elsewhere");
  files().setSearchPaths({"db"});
  files().addSearchPath(other.path());
  ASSERT_EQ(files().searchPaths().size(), 2u);
  EXPECT_EQ(files().searchPaths()[1], other.path());

  // "db" has no such file, so the search goes on to the second path, an absolute one outside the
  // asset root.
  EXPECT_EQ(files().readString("x.db"), "elsewhere");
  EXPECT_EQ(files().fullPathFor(absolute), absolute);
  // An absolute name is still checked for existence: a missing file gives "".
  EXPECT_EQ(files().fullPathFor(other.file("nope")), "");
}

TEST_F(FileUtilsTest, ReadsBinaryFilesWhole) {
  // The length is given because the data holds a zero byte, which would end a plain literal after
  // "a".
  std::string data("a\0b\xff", 4);
  putFile(dir_, "bin", data);
  auto bytes = files().readBytes("bin");
  ASSERT_TRUE(bytes.has_value());
  EXPECT_EQ(std::string(bytes->begin(), bytes->end()), data);
  putFile(dir_, "empty", "");
  // An empty file is read as an empty string and not reported as missing.
  EXPECT_EQ(files().readString("empty"), "");
}

TEST_F(FileUtilsTest, WritableFolderIsCreatedOnDemandAndCanBeOverridden) {
  std::string wanted = dir_.file("save/nested");
  files().setWritablePath(wanted);
  // The slash is added here, so callers can append a file name directly.
  EXPECT_EQ(files().writablePath(), wanted + "/");
  EXPECT_TRUE(std::filesystem::is_directory(wanted));

  putFile(dir_, "blocked", "a file, not a folder");
  // "blocked" is a file, so no folder can be made under it. writablePath() still returns the path
  // and logs one line; the trouble reaches the caller when a write there fails.
  files().setWritablePath(dir_.file("blocked/save"));
  LogCapture log;
  EXPECT_EQ(files().writablePath(), dir_.file("blocked/save/"));
  EXPECT_EQ(log.lines.size(), 1u);
  EXPECT_FALSE(FileUtils::writeFile(files().writablePath() + "settings.db", "x"));

  files().setWritablePath("");
  // Copied before setenv() below can change the text behind the pointer.
  std::string saved = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
  setenv("XDG_DATA_HOME", dir_.file("xdg").c_str(), 1);
  // Without an override the folder is "starloom" below XDG_DATA_HOME.
  EXPECT_EQ(files().writablePath(), dir_.file("xdg") + "/starloom/");
  if (saved.empty()) unsetenv("XDG_DATA_HOME"); else setenv("XDG_DATA_HOME", saved.c_str(), 1);
}

TEST_F(FileUtilsTest, WriteRenameAndRemove) {
  std::string target = dir_.file("settings.db");
  ASSERT_TRUE(FileUtils::writeFile(target, "one"));
  ASSERT_TRUE(FileUtils::writeFile(target, "two"));
  EXPECT_EQ(files().readString(target), "two");
  EXPECT_FALSE(FileUtils::isRegularFile(target + ".tmp"));

  std::string other = putFile(dir_, "new.db", "three");
  // Renaming onto an existing file replaces it.
  ASSERT_TRUE(FileUtils::renameFile(other, target));
  EXPECT_EQ(files().readString(target), "three");
  EXPECT_FALSE(FileUtils::isRegularFile(other));

  EXPECT_TRUE(FileUtils::removeFile(target));
  // Removing a file that is already gone reports false.
  EXPECT_FALSE(FileUtils::removeFile(target));
  // writeFile() does not make missing parent folders, unlike writablePath().
  EXPECT_FALSE(FileUtils::writeFile(dir_.file("no/such/folder/f"), "x"));
}
