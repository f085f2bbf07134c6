#pragma once
// A fixture whose settings store runs on the shipped files, installed into a
// fresh writable folder, and is the registry's store while the test runs.
#include <gtest/gtest.h>

#include <string>

#include "base/registry.h"
#include "platform/base/ref_ptr.h"
#include "platform/resources/file_utils.h"
#include "storage/db.h"
#include "support/temp_dir.h"

class ShippedStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& files = platform::FileUtils::instance();
    files.setSearchPaths({std::string(STARLOOM_ASSETS_DIR) + "/db/"});
    files.setWritablePath(dir_.path());
    db_ = DB::create();
    ASSERT_TRUE(db_);
    g_dbManager = db_.get();
  }
  void TearDown() override {
    g_dbManager = nullptr;
    db_.reset();
    auto& files = platform::FileUtils::instance();
    files.setSearchPaths({});
    files.setWritablePath("");
  }

  TempDir dir_;
  platform::RefPtr<DB> db_;
};
