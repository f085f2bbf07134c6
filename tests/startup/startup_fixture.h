#pragma once
// A fresh process state for the application delegate: the director reset
// with a phone's frame, a fresh writable folder, recording doubles for HTTP,
// audio, the host activity and the plug-in kit, no sheets or textures
// loaded. The delegate made by start() is destroyed (its managers
// released) when the test ends.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "host/recording_host_activity.h"
#include "platform/audio/recording_audio_engine.h"
#include "platform/net/recording_http_client.h"
#include "platform/runtime/director.h"
#include "plugins/recording_plugin_kit.h"
#include "startup/app_delegate.h"
#include "support/temp_dir.h"

class BaseScene;

class StartupTest : public ::testing::Test {
 protected:
  static constexpr int kPhoneWidth = 720;
  static constexpr int kPhoneHeight = 1280;
  static constexpr int kPhoneDpi = 320;  // a 4.6-inch phone

  void SetUp() override;
  void TearDown() override;

  platform::Director& director() { return *platform::Director::getInstance(); }
  // Makes the delegate over `factories` and runs its start-up.
  bool start(ManagerFactories factories = ManagerFactories::defaults());
  // Steps the director by `dt` until `seconds` have passed or it ended.
  void advance(float seconds, float dt = 0.1f);
  // The running screen's id, or -1.
  int shown_id() const;

  TempDir dir_;
  platform::RecordingHttpClient http_;
  platform::RecordingAudioEngine audio_;
  host::RecordingHostActivity host_;
  plugins::RecordingPluginKit kit_;
  std::unique_ptr<AppDelegate> app_;
};
