/*
 * Checks how the plug-in configuration text is parsed and how a kit hands it to its providers.
 * Text that is not JSON gives an invalid, empty configuration, while JSON of the wrong shape is
 * valid and only loses the misshapen entries. The kit tests read the analytics path to see which
 * configuration took effect. The writable path and the current kit are process-wide, so a test
 * that changes one puts it back at the end.
 */
#include "plugins/plugin_config.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/resources/file_utils.h"
#include "plugins/local/local_plugin_kit.h"
#include "plugins/recording_plugin_kit.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

TEST(PluginConfig, ReadsTheShippedConfiguration) {
  // Read from the source tree, so an edit to the shipped file, such as adding an achievement, has
  // to be matched here. A file that cannot be opened gives empty text and fails the validity
  // check.
  std::ifstream in(std::string(STARLOOM_SOURCE_DIR) + "/assets/config/plugins.json");
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  bool valid = false;
  plugins::PluginConfig config = plugins::parse_plugin_config(text, &valid);
  EXPECT_TRUE(valid);
  EXPECT_EQ(config.achievements.size(), 24u);
  ASSERT_NE(config.achievement("humanoid"), nullptr);
  EXPECT_EQ(config.achievements.front().name, "humanoid");
  ASSERT_NE(config.leaderboard("leaderboard_ru"), nullptr);
  ASSERT_NE(config.leaderboard("leaderboard_en"), nullptr);
  const plugins::Placement* rewarded = config.placement("rewarded_ads_AdMob");
  ASSERT_NE(rewarded, nullptr);
  EXPECT_EQ(rewarded->type, "rewarded");
  EXPECT_FALSE(rewarded->unit.empty());
  EXPECT_EQ(config.events_file, "analytics.jsonl");
}

TEST(PluginConfig, SkipsWhatIsMissingOrMisshapen) {
  // An achievement needs both a name and an id as strings, so one of the six entries in the long
  // list survives. A placement needs a name but can do without a unit.
  const struct {
    const char* text;
    bool valid;
    size_t achievements;
    size_t placements;
  } cases[] = {
      {"", false, 0, 0},
      {"{not json", false, 0, 0},
      {"[]", true, 0, 0},
      {R"({"android": 5})", true, 0, 0},
      {R"({"android": {"GameServices": {"achievements": {"name": "ace", "id": "a"}}}})", true, 0, 0},
      {R"({"android": {"GameServices": {"achievements": [{"name": "ace", "id": "a"}, {"name": "x"},
          {"id": "y"}, {"name": 3, "id": "z"}, "ace", null]}}})",
       true, 1, 0},
      {R"({"android": {"Ads": {"placements": [{"name": "p", "amount": "lots"}, {"unit": "u"}]}}})", true, 0, 1},
  };
  for (const auto& c : cases) {
    // Starts as the opposite of the expected value, so a parse that never sets the flag fails.
    bool valid = !c.valid;
    plugins::PluginConfig config = plugins::parse_plugin_config(c.text, &valid);
    EXPECT_EQ(valid, c.valid) << c.text;
    EXPECT_EQ(config.achievements.size(), c.achievements) << c.text;
    EXPECT_EQ(config.placements.size(), c.placements) << c.text;
    // An amount that is not a number, such as "lots", falls back to 1.
    for (const auto& placement : config.placements) EXPECT_EQ(placement.amount, 1) << c.text;
  }
}

TEST(PluginKit, TheLocalKitHandsTheConfigurationToItsProviders) {
  TempDir dir;
  platform::FileUtils::instance().setWritablePath(dir.path());
  plugins::LocalPluginKit kit;
  kit.configure(R"({"android": {"Analytics": {"events_file": "kit.jsonl"}}})");
  EXPECT_EQ(kit.analytics().eventsPath(), dir.file("kit.jsonl"));
  // A refused text brings the defaults back; the file name of the earlier configuration is not
  // kept.
  kit.configure("not json");
  EXPECT_EQ(kit.analytics().eventsPath(), dir.file("analytics.jsonl"));
  platform::FileUtils::instance().setWritablePath("");
}

TEST(PluginKit, TheLocalKitServesUntilATestInstallsAnother) {
  plugins::PluginKit& local = plugins::PluginKit::current();
  EXPECT_NE(dynamic_cast<plugins::LocalPluginKit*>(&local), nullptr);
  plugins::RecordingPluginKit recording;
  plugins::PluginKit::setCurrent(&recording);
  plugins::PluginKit::current().ads().cache("p");
  EXPECT_EQ(recording.calls, std::vector<std::string>{"ads.cache p"});
  // The recording kit lives on this function's stack, so it has to be uninstalled before it goes
  // out of scope.
  plugins::PluginKit::setCurrent(nullptr);
  EXPECT_EQ(&plugins::PluginKit::current(), &local);
}

TEST(PluginKit, DeeplyNestedConfigurationIsRefusedWithOneLogLine) {
  TempDir dir;
  platform::FileUtils::instance().setWritablePath(dir.path());
  plugins::LocalPluginKit kit;
  LogCapture log;
  // The events file comes before the deep part and is well formed, yet it must not take effect:
  // the text is refused as a whole.
  kit.configure(R"({"android": {"Analytics": {"events_file": "kit.jsonl"}}, "deep": )" + std::string(100000, '[') +
                std::string(100000, ']') + "}");
  EXPECT_EQ(kit.analytics().eventsPath(), dir.file("analytics.jsonl"));
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("plug-ins: the configuration is refused (nested deeper than 64 levels); defaults are used"),
            std::string::npos);
  platform::FileUtils::instance().setWritablePath("");
}

}  // namespace
