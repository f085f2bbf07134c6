#pragma once
// A game engine under test, as the application sets it up: a real store in
// a fresh writable folder (the built word bases unless a test ships its
// own), the analytics log, the sound manager, and recording doubles for
// the audio, the plug-ins and the services. Draws are fixed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "managers/game_log_manager.h"
#include "managers/game_sound_manager.h"
#include "game/game_engine.h"
#include "game/recording_engine_services.h"
#include "platform/audio/recording_audio_engine.h"
#include "platform/base/ref_ptr.h"
#include "plugins/recording_plugin_kit.h"
#include "storage/db.h"
#include "support/run_sql.h"
#include "support/temp_dir.h"
#include "support/word_base_file.h"

struct TestWord {
  int id;
  std::string word;
  int difficulty;
  std::vector<std::string> associations;
};

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Replaces the shipped English base; call before the first engine().
  void ship_english(const std::vector<TestWord>& words);
  // The English base as installed in the writable folder.
  std::string installed_english() const;
  // The engine, made and loaded on first use.
  GameEngine& engine();
  // A new run of the program: every manager made again from the store.
  void restart();
  // Every manager released, as at the end of the program.
  void shut_down();
  DB& store() { return *db_; }

  // Frames of `dt` until `seconds` of playing time have passed.
  void play(float seconds, float dt = 1.0f);
  // Opens associations 1 to 3 of the current word.
  void open_further_associations();
  // Effects played, by file name.
  std::vector<std::string> effects() const;
  // Analytics events recorded, as "analytics.event <name> <k=v ...>".
  std::vector<std::string> events(const std::string& name) const;
  bool logged(const std::string& fragment) const;

  // Managers a test adds between the store and the engine, and drops
  // before the store.
  virtual void make_services() {}
  virtual void drop_services() {}

  TempDir dir_;
  std::string assets_;
  std::vector<std::string> log_;
  platform::RecordingAudioEngine audio_;
  plugins::RecordingPluginKit kit_;
  RecordingEngineServices services_;

 private:
  void make_managers();

  platform::RefPtr<DB> db_;
  platform::RefPtr<GameLogManager> log_manager_;
  platform::RefPtr<GameSoundManager> sound_;
  platform::RefPtr<GameEngine> engine_;
};

// A word base with the game's schema and index, as the content build makes it.
void make_word_base(const std::string& path, int version, const std::vector<TestWord>& words);
// `count` words: ids 1.., difficulty 1 for every `simple_every`-th word
// (0: none), each with four associations.
std::vector<TestWord> numbered_words(int count, int simple_every);
