#pragma once
// The menu, final and tutorial screens under test, in the whole game: the
// application delegate starts as on a device (phone or tablet frame, the
// device language), the splash hands over to the main menu, and the test
// walks on from there by taps through the event dispatcher and stepped
// time. Recording doubles stand in for audio, HTTP, the host activity, the
// plug-in kit and the link opener; the wall clock and the chance source
// are fixed. Each test has a fresh writable folder.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/base_scene.h"
#include "base/chance.h"
#include "base/wall_clock.h"
#include "host/recording_host_activity.h"
#include "platform/audio/recording_audio_engine.h"
#include "platform/net/recording_http_client.h"
#include "platform/runtime/director.h"
#include "platform/runtime/recording_url_opener.h"
#include "plugins/recording_plugin_kit.h"
#include "startup/app_delegate.h"
#include "support/temp_dir.h"

namespace menu_test {

inline constexpr platform::Size kPhone{720, 1280};
inline constexpr platform::Size kTablet{1536, 2048};

// The descendant of `root` at a path of names ("play/play_sign"); null
// when a step is missing.
platform::Node* find(platform::Node* root, const std::string& path);
// The world point at the middle of a node's content.
platform::Vec2 world_centre(const platform::Node* node);
// The paths of the nodes below `root` that have no name; a label's letters
// are its text, not nodes of their own.
std::vector<std::string> unnamed(platform::Node* root);

class MenuScenesTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Before start(): the frame and the device's language ("en", "ru").
  void use_device(const platform::Size& frame, const std::string& language);
  // Starts the game and runs until the main menu shows.
  void start();
  // Frames of dt until `seconds` have passed.
  void advance(float seconds, float dt = 1.0f / 30);
  // A tap at the middle of the node at `path` below the shown screen, then
  // one frame; fails the test when there is no such node.
  void tap(const std::string& path);
  // The shown screen and its id (-1 without one).
  BaseScene* screen() const;
  int shown_id() const;
  platform::Node* node(const std::string& path) const;
  // Makes the shown screen anew, as a visit would.
  void rebuild();

  // A started game of the current language with `seconds` of it used.
  void play_for(float seconds);
  // Music and effects played since the last clear, by file name.
  std::vector<std::string> effects() const;
  std::vector<std::string> music() const;
  void clear_sound() { audio_.clear(); }
  // The analytics events logged, as "name lang=.." texts.
  std::vector<std::string> events() const;

  TempDir dir_;
  platform::RecordingHttpClient http_;
  platform::RecordingAudioEngine audio_;
  host::RecordingHostActivity host_;
  plugins::RecordingPluginKit kit_;
  platform::RecordingUrlOpener links_;
  FixedWallClock clock_{1'700'000'000'000};
  platform::Current<WallClock>::Override clock_in_use_{WallClock::inUse, clock_};
  ScriptedChance chance_{{0.5f}};
  platform::Current<ChanceSource>::Override chance_in_use_{ChanceSource::inUse, chance_};
  std::unique_ptr<AppDelegate> app_;

 private:
  platform::Size frame_ = kPhone;
  std::string language_ = "en";
};

}  // namespace menu_test
