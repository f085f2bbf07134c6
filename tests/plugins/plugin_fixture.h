#pragma once
// The local plug-ins under test: a fresh writable folder, the built fonts,
// a running scene with touch and keyboard listeners that count what reaches
// it, and listeners that record every callback as text.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/scene.h"
#include "plugins/plugin_kit.h"
#include "support/temp_dir.h"

class RecordingListeners : public plugins::AdsListener, public plugins::GameServicesListener {
 public:
  void onAdReceived(const std::string& placement) override { record("received " + placement); }
  void onAdFailedToReceive(const std::string& placement, const std::string& message) override {
    record("failed " + placement + " (" + message + ")");
  }
  void onAdWillPresent(const std::string& placement) override { record("present " + placement); }
  void onAdDidDismiss(const std::string& placement) override { record("dismissed " + placement); }
  void onAdWillDismiss(const std::string& placement) override { record("dismissing " + placement); }
  void onReward(const std::string& placement, const std::string& currency, double amount) override;

  void onConnectionStatusChanged(int status) override { record("status " + std::to_string(status)); }
  void onScoreSubmitted(const std::string& leaderboard, long score) override {
    record("score " + leaderboard + " " + std::to_string(score));
  }
  void onAchievementUnlocked(const std::string& name, bool newly) override {
    record("unlocked " + name + (newly ? " new" : " again"));
  }
  void onAchievementsLoaded(bool succeeded, const std::string& json) override;

  std::vector<std::string> calls;
  std::string last_json;
  bool on_main_thread_only = true;

 private:
  void record(const std::string& call);
};

class PluginTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Steps the director `seconds` in frames of 0.1 s.
  void run_for(float seconds);
  void tap_centre();
  void press_back();  // pressed and released
  int touches_below() const { return *touches_below_; }
  int keys_below() const { return *keys_below_; }  // presses and releases
  platform::Node* top_child() const;

  TempDir dir_;
  platform::Scene* scene_ = nullptr;  // the running scene
  std::shared_ptr<int> touches_below_ = std::make_shared<int>(0);
  std::shared_ptr<int> keys_below_ = std::make_shared<int>(0);
  RecordingListeners listener_;
};
