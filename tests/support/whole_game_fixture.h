#pragma once
// The whole game under test as it starts on a device. Header only, for the
// test programs that link the game.
//
// Each test gets a fresh process state for the application delegate: the
// director reset, an empty writable folder (emptied again when a case of a
// table calls SetUp anew), no sheet or texture loaded, and recording
// doubles for HTTP, audio, the host activity, the plug-in kit and the link
// opener. TearDown destroys the delegate made by launch() (its managers
// released) and puts every service back.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/base_scene.h"
#include "app/main_application.h"
#include "app/scene_manager.h"
#include "app/scene_names.h"
#include "app/spritesheets.h"
#include "host/recording_host_activity.h"
#include "platform/audio/recording_audio_engine.h"
#include "platform/base/autorelease_pool.h"
#include "platform/net/recording_http_client.h"
#include "platform/resources/file_utils.h"
#include "platform/resources/sprite_frame_cache.h"
#include "platform/resources/texture_cache.h"
#include "platform/resources/texture_key.h"
#include "platform/runtime/device.h"
#include "platform/runtime/director.h"
#include "platform/runtime/recording_url_opener.h"
#include "plugins/recording_plugin_kit.h"
#include "startup/app_delegate.h"
#include "startup/manager_factories.h"
#include "support/node_paths.h"
#include "support/temp_dir.h"
#include "ui/large_screen.h"

namespace whole_game {

inline constexpr platform::Size kPhone{720, 1280};
inline constexpr platform::Size kTablet{1536, 2048};

// A tablet's 9.7 inches, a phone's 4.6.
inline int dpi_of(const platform::Size& frame) { return frame.width > 1000 ? 264 : 320; }

// No sheet counted as loaded and no frame or unused texture kept, so the
// next start loads them as a first one does.
inline void forget_sheets() {
  for (spritesheet_entry& sheet : g_spritesheets) sheet.loaded = false;
  platform::SpriteFrameCache::instance().removeAll();
  platform::TextureCache::instance().removeUnusedTextures();
}

class WholeGameTest : public ::testing::Test {
 protected:
  static platform::Director& director() { return *platform::Director::getInstance(); }

  void SetUp() override {
    for (const auto& entry : std::filesystem::directory_iterator(dir_.path())) std::filesystem::remove_all(entry.path());
    director().reset();
    platform::clearTextureKey();
    forget_sheets();
    forget_large_screen();
    auto& files = platform::FileUtils::instance();
    files.setSearchPaths({});
    files.setWritablePath(dir_.path());
    platform::HttpClient::setCurrent(&http_);
    platform::AudioEngine::setCurrent(&audio_);
    host::HostActivity::setCurrent(&host_);
    plugins::PluginKit::setCurrent(&kit_);
    platform::Device::setUrlOpener(&links_);
  }

  void TearDown() override {
    director().reset();
    app_.reset();
    platform::AutoreleasePool::current().clear();
    forget_sheets();
    forget_large_screen();
    auto& files = platform::FileUtils::instance();
    files.setSearchPaths({});
    files.setWritablePath("");
    platform::Device::setUrlOpener(nullptr);
    platform::Device::setLanguageCode("");
    plugins::PluginKit::setCurrent(nullptr);
    host::HostActivity::setCurrent(nullptr);
    platform::AudioEngine::setCurrent(nullptr);
    platform::HttpClient::setCurrent(nullptr);
    g_check_for_rate_dialog = false;
  }

  // Before start_at_menu(): the frame and the device's language ("en", "ru").
  void use_device(const platform::Size& frame, const std::string& language) {
    frame_ = frame;
    language_ = language;
  }

  // Makes the delegate over `factories` and runs its start-up.
  bool launch(ManagerFactories factories = ManagerFactories::defaults()) {
    app_ = std::make_unique<AppDelegate>(std::move(factories));
    return app_->didFinishLaunching();
  }

  // The device of use_device() (its frame, dots per inch and language),
  // launch(), then frames of 0.05 s until the main menu shows, and one more
  // of none.
  void start_at_menu(ManagerFactories factories = ManagerFactories::defaults()) {
    director().setFrameSize(frame_);
    platform::Device::setDpi(dpi_of(frame_));
    platform::Device::setLanguageCode(language_);
    ASSERT_TRUE(launch(std::move(factories)));
    for (int frames = 0; frames < 100 && shown_id() != GE_MAIN_MENU_SCENE; ++frames) director().step(0.05f);
    ASSERT_EQ(shown_id(), GE_MAIN_MENU_SCENE);
    director().step(0);
  }

  // Frames of dt until `seconds` have passed or the director ended.
  void advance(float seconds, float dt = 1.0f / 30) {
    for (float passed = 0; passed + dt / 2 < seconds && !director().isEnded(); passed += dt) director().step(dt);
  }

  // The running screen's id, or -1.
  int shown_id() const {
    BaseScene* shown = get_running_screen();
    return shown ? shown->getID() : -1;
  }

  // The analytics events logged, as "name lang=.. key=value" texts.
  std::vector<std::string> events() const {
    std::vector<std::string> found;
    for (const std::string& call : kit_.callsStartingWith("analytics.event ")) found.push_back(call.substr(16));
    return found;
  }

  TempDir dir_;
  platform::RecordingHttpClient http_;
  platform::RecordingAudioEngine audio_;
  host::RecordingHostActivity host_;
  plugins::RecordingPluginKit kit_;
  platform::RecordingUrlOpener links_;
  std::unique_ptr<AppDelegate> app_;

 private:
  platform::Size frame_ = kPhone;
  std::string language_ = "en";
};

}  // namespace whole_game
