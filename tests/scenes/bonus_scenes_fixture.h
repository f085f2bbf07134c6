#pragma once
// The bonus, settings, about and other-games screens under test, in the
// whole game: the application delegate starts as on a device (phone or
// tablet frame, the device language) over the game's screen table, with a
// plain stand-in for the main menu that counts how often it is built. The
// test opens a screen from the menu and walks on by taps through the event
// dispatcher and stepped time. Recording doubles stand in for audio, HTTP,
// the host activity, the plug-in kit and the link opener. Each test has a
// fresh writable folder.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/game_scene.h"
#include "host/recording_host_activity.h"
#include "platform/audio/recording_audio_engine.h"
#include "platform/net/recording_http_client.h"
#include "platform/runtime/director.h"
#include "platform/runtime/recording_url_opener.h"
#include "plugins/recording_plugin_kit.h"
#include "startup/app_delegate.h"
#include "startup/manager_factories.h"
#include "storage/db.h"
#include "support/temp_dir.h"

namespace bonus_test {

inline constexpr platform::Size kPhone{720, 1280};
inline constexpr platform::Size kTablet{1536, 2048};

inline platform::Director& director() { return *platform::Director::getInstance(); }

// The descendant of `root` at a path of names ("cell_3/content"); null when
// a step is missing.
platform::Node* find(platform::Node* root, const std::string& path);
// The world point at the middle of a node's content.
platform::Vec2 world_centre(const platform::Node* node);

class BonusScenesTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Before start(): the frame and the device's language ("en", "ru").
  void use_device(const platform::Size& frame, const std::string& language);
  // Starts the game and runs until the menu stand-in shows.
  void start();
  // Forward to screen `id` from the one shown, then one frame.
  void open(int id);
  // Frames of dt until `seconds` have passed.
  void advance(float seconds, float dt = 1.0f / 30);
  // A tap at the middle of the node at `path` below the shown screen, then
  // 0.1 s for the button's feedback; fails the test without such a node.
  void tap(const std::string& path);
  // A tap at the middle of the node at `path` below the open dialog.
  void tap_in_dialog(const std::string& path);
  // A tap at a world point, then 0.1 s.
  void tap_at(platform::Vec2 point);
  // A tap on the open dialog's button that reads `text` ("Yes", "OK").
  void tap_dialog_button(const std::string& text);
  // The back key, then one frame.
  void press_back();
  // Every text shown in the open dialog, joined by spaces; "" without one.
  std::string dialog_text() const;
  // The shown screen, its id (-1 without one), a node below it.
  GameScene* screen() const;
  int shown_id() const;
  platform::Node* node(const std::string& path) const;
  // The analytics events logged, as "name lang=.. key=value" texts.
  std::vector<std::string> events() const;
  // Achievements unlocked on the local list, by number.
  bool unlocked(std::size_t achievement) const;

  DB& store() const;
  GameEngine& engine() const;
  // How often the menu stand-in has been built.
  int menu_builds() const;

  TempDir dir_;
  platform::RecordingHttpClient http_;
  platform::RecordingAudioEngine audio_;
  host::RecordingHostActivity host_;
  plugins::RecordingPluginKit kit_;
  platform::RecordingUrlOpener links_;
  std::unique_ptr<AppDelegate> app_;
  // What start() makes the managers with; the scene manager's is replaced.
  ManagerFactories factories_ = ManagerFactories::defaults();

 private:
  platform::Size frame_ = kPhone;
  std::string language_ = "en";
};

}  // namespace bonus_test
