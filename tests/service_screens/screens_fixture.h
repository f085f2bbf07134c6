#pragma once
// The service dialogs under test: the content of one asset set, the font,
// string and sound managers, a real settings store over a fresh writable
// folder, a game screen running in the director, and recording stand-ins
// for the host activity, the plug-in kit, the connectivity probe, the link
// opener and the wall clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/wall_clock.h"
#include "host/recording_host_activity.h"
#include "platform/events/event_dispatcher.h"
#include "platform/net/recording_http_client.h"
#include "platform/runtime/recording_url_opener.h"
#include "plugins/recording_plugin_kit.h"
#include "support/node_paths.h"
#include "support/temp_dir.h"
#include "ui/message_box_test_env.h"

namespace screens_test {

using message_box_test::DialogScene;

inline platform::Director& director() { return *platform::Director::getInstance(); }
inline platform::EventDispatcher& events() { return *director().getEventDispatcher(); }

using node_paths::find;
using node_paths::world_centre;
// Steps the director `seconds` in frames of 1/60 s.
void run_for(float seconds);

inline constexpr uint64_t kStart = 1'700'000'000'000;  // ms since the epoch
inline constexpr uint64_t kDay = 86'400'000;

class ScreensTest : public ::testing::Test {
 protected:
  ScreensTest();
  void SetUp() override;
  void TearDown() override;

  // Taps the centre of the node at `path` below the scene, then lets the
  // buttons' feedback run.
  void tap(const std::string& path);
  // The connectivity flag as the next check reads it.
  void set_online(bool online);

  DB& store() { return *env_.store; }

  message_box_test::Environment env_{"md"};
  TempDir dir_;
  host::RecordingHostActivity host_;
  plugins::RecordingPluginKit kit_;
  platform::RecordingHttpClient http_;
  platform::RecordingUrlOpener links_;
  FixedWallClock clock_{kStart};
  platform::Current<WallClock>::Override clock_in_use_{WallClock::inUse, clock_};
  DialogScene* scene_ = nullptr;
  int below_taps_ = 0;  // taps that reached the screen under the dialogs
};

}  // namespace screens_test
