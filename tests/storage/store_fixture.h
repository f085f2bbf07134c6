#pragma once
// A store under test: shipped files in a fresh asset folder, a fresh
// writable folder, and every log line kept for the test to read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/ref_ptr.h"
#include "storage/db.h"
#include "support/log_capture.h"
#include "support/run_sql.h"
#include "support/temp_dir.h"
#include "support/word_base_file.h"

// Reads one column of a query, outside the code under test.
std::vector<std::string> query_column(const std::string& path, const std::string& sql);
// The settings file as it ships: table settings with the row version = 1.
void make_settings_db(const std::string& path);
std::string read_file(const std::string& path);
void write_file(const std::string& path, const std::string& bytes);
// Names in `folder` that start with `prefix`.
std::vector<std::string> files_starting_with(const std::string& folder, const std::string& prefix);

class StoreTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Ships settings.db and both word bases (the given words, current versions).
  void ship_all(const std::vector<FixtureWord>& ru, const std::vector<FixtureWord>& en);
  // DB::create() held by the test; null when creation failed.
  DB* open_store();
  void close_store();

  std::string shipped(const std::string& name) const { return assets_ + name; }
  std::string installed(const std::string& name) const { return writable_ + name; }
  bool logged(const std::string& fragment) const;

  TempDir dir_;
  std::string assets_;
  std::string writable_;
  LogCapture log_;
  platform::RefPtr<DB> store_;
};
