#pragma once
// A services manager under test: a fresh writable folder with the shipped
// databases installed, the game's string manager (the shipped plug-in
// configuration unless the test writes its own), a recording plug-in kit,
// a recording HTTP client for the connectivity probe, and a store whose
// word and finish counts the test sets.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/base/ref_ptr.h"
#include "platform/net/recording_http_client.h"
#include "plugins/recording_plugin_kit.h"
#include "services/game_services_manager.h"
#include "storage/db.h"
#include "support/temp_dir.h"
#include "text/game_string_manager.h"

class CountsDB : public DB {
 public:
  int getWordsCount() override { return words; }
  int getAllWordsCount() override { return all_words; }
  int getFinishesCountState() override { return finishes; }

  int words = 0;
  int all_words = 100;
  int finishes = 0;
};

class ServicesTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A new store over a new, empty writable folder (registered).
  void fresh_store();
  // A new manager over the current store (held by the test, registered).
  GameServicesManager* make_manager();
  // Replaces the plug-in configuration with `json`, enciphered as shipped.
  void write_config(const std::string& json);
  // The connectivity flag as the last probe leaves it.
  void set_internet(bool available);
  std::set<size_t> unlocked() const;

  TempDir dir_;
  std::string config_dir_;
  int stores_ = 0;
  plugins::RecordingPluginKit kit_;
  platform::RecordingHttpClient http_;
  platform::RefPtr<CountsDB> store_;
  platform::RefPtr<GameStringManager> strings_;
  platform::RefPtr<GameServicesManager> manager_;
};
