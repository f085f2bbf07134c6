#pragma once
// The play screen under test: the widgets' fixture's managers, plus the
// services and ads managers over a recording plug-in kit, a scene manager
// whose play row makes the real screen (the other rows make plain
// screens that count their visits), a recording HTTP client for the
// connectivity probe, a recording host activity and a fixed wall clock.
//
// open() shows the play screen through the scene manager, as the menu's
// play button does; the widget pointers of PlayTest then point into it.
// Tests tap by node path below the screen ("PlayScene/..." without the
// first step) and step the director by hand.
#include <functional>
#include <string>
#include <vector>

#include "base/chance.h"
#include "base/wall_clock.h"
#include "host/recording_host_activity.h"
#include "platform/net/recording_http_client.h"
#include "play/play_scene.h"
#include "play_fixture.h"
#include "plugins/recording_plugin_kit.h"
#include "services/game_ads_manager.h"
#include "services/game_services_manager.h"
#include "app/game_scene_manager.h"

class PlaySceneTest : public PlayTest {
 protected:
  static constexpr uint64_t kNow = 1'700'000'000'000;

  void SetUp() override;
  void TearDown() override;

  // Managers, a started game and the play screen, running.
  void open(const std::string& set = "md", const platform::Size& screen = {720, 1280});
  // Leaves the screen for the menu and comes back: a new visit.
  void reopen();
  // The descendant of the screen at a path of names; null when a step is missing.
  platform::Node* find(const std::string& path) const;
  // Taps the node at the path (fails the test when it is missing), then
  // lets the button's feedback run.
  void tap_path(const std::string& path);
  bool shown(const std::string& path) const;
  // Answers the scene's open question (Yes on the right, No on the left).
  void answer(bool yes);
  void type(const std::string& text);
  void press_key(platform::KeyCode key);
  // The connectivity flag as the next check reads it.
  void set_online(bool online);
  // Analytics events sent, as the kit records them ("analytics.event <name> ...").
  std::vector<std::string> events(const std::string& name) const;
  // The slots' letters as one text, '?' for an empty slot.
  std::string strip_text() const;
  // Spells the word on the pad by taps.
  void spell_word();
  void finish_word_and_animation();
  int visits(int scene_id) const;

  // Run by open() once the managers exist, before the screen is entered.
  std::function<void()> before_entry;

  PlayScene* play = nullptr;
  plugins::RecordingPluginKit kit;
  platform::RecordingHttpClient http;
  host::RecordingHostActivity host;
  FixedWallClock clock{kNow};
  ScriptedChance chance{{0.1f, 0.9f, 0.5f}};

 private:
  void take_screen();

  platform::Current<WallClock>::Override clock_in_use_{WallClock::inUse, clock};
  platform::Current<ChanceSource>::Override chance_in_use_{ChanceSource::inUse, chance};
  platform::RefPtr<GameServicesManager> services_;
  platform::RefPtr<GameAdsManager> ads_;
  platform::RefPtr<GameSceneManager> scenes_;
};
