/*
 * Checks the events file of the local analytics provider by reading it back from a temporary
 * folder. configure() picks the file name and logEvent() adds one JSON object per line. The
 * writable path is process-wide, so each test points it at its own folder and clears it
 * afterwards.
 */
#include "plugins/local/local_analytics.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/resources/file_utils.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

class LocalAnalyticsTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::FileUtils::instance().setWritablePath(dir_.folder("writable")); }
  void TearDown() override { platform::FileUtils::instance().setWritablePath(""); }

  std::vector<std::string> lines() const {
    // The provider is still alive when the file is read, so an event has to be in the file once
    // logEvent() returns, not only when the provider is destroyed.
    std::ifstream in(analytics_.eventsPath());
    std::vector<std::string> found;
    for (std::string line; std::getline(in, line);) found.push_back(line);
    return found;
  }

  TempDir dir_;
  plugins::LocalAnalytics analytics_;
};

TEST_F(LocalAnalyticsTest, EachEventIsOneJsonLineWithItsParametersAndTheConsent) {
  analytics_.configure("events.jsonl");
  analytics_.setConsent(true);
  analytics_.init();
  // The second value holds a colon, quotes, a backslash and a line break. Written unescaped, the
  // line break would split the record and lines() would find three entries, not two.
  analytics_.logEvent("bad_hint", {{"lang", "ru"}, {"ru_word", "кот:2=\"мяу\",\\хвост\nусы"}});
  analytics_.logEvent("demo_shown", {});

  EXPECT_EQ(analytics_.eventsPath(), dir_.file("writable/events.jsonl"));
  std::vector<std::string> found = lines();
  ASSERT_EQ(found.size(), 2u);
  rapidjson::Document first;
  ASSERT_FALSE(first.Parse(found[0].c_str()).HasParseError()) << found[0];
  EXPECT_STREQ(first["name"].GetString(), "bad_hint");
  EXPECT_EQ(first["parameters"].MemberCount(), 2u);
  EXPECT_STREQ(first["parameters"]["lang"].GetString(), "ru");
  EXPECT_STREQ(first["parameters"]["ru_word"].GetString(), "кот:2=\"мяу\",\\хвост\nусы");
  EXPECT_TRUE(first["consent"].GetBool());
  EXPECT_GT(first["time"].GetInt64(), 1700000000000);

  rapidjson::Document second;
  ASSERT_FALSE(second.Parse(found[1].c_str()).HasParseError()) << found[1];
  EXPECT_STREQ(second["name"].GetString(), "demo_shown");
  EXPECT_EQ(second["parameters"].MemberCount(), 0u);
}

TEST_F(LocalAnalyticsTest, AFileNameWithAFolderFallsBackToTheDefault) {
  LogCapture log;
  for (const char* name : {"../outside.jsonl", "/var/log/events.jsonl", "..", ""}) {
    analytics_.configure(name);
    EXPECT_EQ(analytics_.eventsPath(), dir_.file("writable/analytics.jsonl")) << name;
  }
  // One capture spans the whole loop, so four refused names must give exactly four log lines.
  EXPECT_EQ(log.lines.size(), 4u);
}

}  // namespace
