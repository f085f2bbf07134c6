/*
 * Checks the plug-in config in three places: the built file, which must decipher to its JSON
 * source, the source itself, whose names and order the game relies on, and the tool that enciphers
 * it. The fixture points the shared FileUtils at the built assets before a StringManager reads the
 * config. The source test parses the JSON directly and needs no fixture. The tool's test runs it
 * as a separate process on texts it must refuse.
 */
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "platform/resources/file_utils.h"
#include "text/string_manager.h"

namespace {

// Binary mode keeps the bytes as they are, which the exact comparison with the deciphered text
// needs. A file that cannot be opened gives an empty string, so callers must check for that
// themselves.
std::string read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class PluginConfig : public ::testing::Test {
 protected:
  // FileUtils is one instance for the whole process, so its root and paths are saved here and
  // restored in TearDown, even after a failed assertion.
  void SetUp() override {
    auto& files = platform::FileUtils::instance();
    saved_root_ = files.assetRoot();
    saved_paths_ = files.searchPaths();
    files.setAssetRoot(STARLOOM_ASSETS_DIR);
    files.setSearchPaths({"images/md", "fonts/md", "fonts", "db", "images"});
  }
  void TearDown() override {
    auto& files = platform::FileUtils::instance();
    files.setAssetRoot(saved_root_);
    files.setSearchPaths(saved_paths_);
  }

  std::string saved_root_;
  std::vector<std::string> saved_paths_;
};

TEST_F(PluginConfig, BuiltFileDeciphersToTheJsonSource) {
  const std::string source = read(STARLOOM_SOURCE_DIR "/assets/config/plugins.json");
  // Without this, a missing source would read as empty and could match an empty config.
  ASSERT_FALSE(source.empty());
  const std::string shipped = read(STARLOOM_ASSETS_DIR "/db/plugins.cfg");
  EXPECT_EQ(shipped.find("android"), std::string::npos) << "shipped in the clear";

  StringManager strings;
  EXPECT_EQ(strings.get_plugin_config(), source);
}

TEST_F(PluginConfig, MissingFileGivesEmptyText) {
  // TearDown puts the real root back, so the test can leave this one set.
  platform::FileUtils::instance().setAssetRoot(STARLOOM_SOURCE_DIR "/no-such-folder");
  StringManager strings;
  EXPECT_EQ(strings.get_plugin_config(), "");
}

// The names the game looks up: achievements in the order of their numbers.
TEST(PluginConfigSource, NamesEveryAchievementLeaderboardAndTheRewardedPlacement) {
  const char* achievements[] = {"humanoid", "pilot",      "navigator", "commander", "ace",         "egghead",
                                "rambler",  "lord",       "admiral",   "round5",    "10nohints",   "kosmoguard",
                                "major",    "sergant",    "lingvist",  "znatok",    "mega_znatok", "funny_week",
                                "traveler", "researcher", "super_ace", "round1",    "5nohints",    "volunteer"};
  rapidjson::Document config;
  // Parse copies the strings it keeps, so the temporary text may go at the end of the statement.
  config.Parse(read(STARLOOM_SOURCE_DIR "/assets/config/plugins.json").c_str());
  ASSERT_FALSE(config.HasParseError());
  // RapidJSON's operator[] asserts on a missing member, so presence is checked before the lookups
  // below.
  ASSERT_TRUE(config.HasMember("android") && config["android"].HasMember("GameServices") &&
              config["android"].HasMember("Ads"));
  const auto& services = config["android"]["GameServices"];

  const auto& listed = services["achievements"];
  // Must stop the test on a mismatch, as the loop indexes achievements by the config's own size.
  ASSERT_EQ(listed.Size(), std::size(achievements));
  std::set<std::string> ids;
  for (rapidjson::SizeType i = 0; i < listed.Size(); ++i) {
    EXPECT_STREQ(listed[i]["name"].GetString(), achievements[i]);
    ids.insert(listed[i]["id"].GetString());
  }
  // The set drops duplicates, so it reaches 24 only if all ids differ.
  EXPECT_EQ(ids.size(), std::size(achievements)) << "service ids must differ";

  const auto& boards = services["leaderboards"];
  ASSERT_EQ(boards.Size(), 2u);
  EXPECT_STREQ(boards[0]["name"].GetString(), "leaderboard_ru");
  EXPECT_STREQ(boards[1]["name"].GetString(), "leaderboard_en");
  EXPECT_STRNE(boards[0]["id"].GetString(), boards[1]["id"].GetString());

  EXPECT_STREQ(config["android"]["Ads"]["placements"][0]["name"].GetString(), "rewarded_ads_AdMob");
}

// The first text is broken JSON, while the second is valid but has an array at its root instead of
// an object.
TEST(EncipherConfigTool, RefusesWhatThePluginKitCannotReadAndLeavesNoOutput) {
  const std::string folder = ::testing::TempDir();
  const std::string broken = folder + "broken.json";
  const std::string output = folder + "broken.cfg";
  for (const char* text : {"{\"android\": [", "[1, 2]"}) {
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // tool starts. Opening it also truncates the file, leaving nothing of the previous text.
    std::ofstream(broken) << text;
    // Removed before each run, so a file found afterwards can only come from this one.
    std::remove(output.c_str());
    const std::string command =
        STARLOOM_BINARY_DIR "/tools/encipher_config/encipher_config " + broken + " " + output + " 2>/dev/null";
    EXPECT_NE(std::system(command.c_str()), 0) << text;
    EXPECT_FALSE(std::ifstream(output).good()) << text;
  }
}

}  // namespace
