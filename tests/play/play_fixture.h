#pragma once
// The play screen's widgets under test, as the play scene puts them
// together: a real store in a fresh writable folder with a word base of the
// test's own, the real engine, fonts, strings, sounds (recorded) and the
// sprite sheets of one asset set, and the four widgets on a game screen in
// the play scene's areas, linked both ways. The director is stepped by hand.
//
// Tests play as a person: tap_letter taps, through the event dispatcher, the
// centre of the first available pad key that shows the letter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game_scene.h"
#include "game/game_engine.h"
#include "game/recording_engine_services.h"
#include "managers/game_font_manager.h"
#include "managers/game_log_manager.h"
#include "managers/game_sound_manager.h"
#include "platform/audio/recording_audio_engine.h"
#include "platform/base/ref_ptr.h"
#include "play/available_letters.h"
#include "play/hint_desk.h"
#include "play/play_head.h"
#include "play/selected_letters.h"
#include "plugins/recording_plugin_kit.h"
#include "storage/db.h"
#include "support/temp_dir.h"
#include "text/game_string_manager.h"

struct PlayWord {
  std::string word;
  std::vector<std::string> associations;
};

// A plain game screen for the widgets.
class WidgetScene : public GameScene {
 public:
  static WidgetScene* create();
  WidgetScene() : GameScene(30) {}
  int getID() const override { return 1; }
  void update_locale() override {}
  void update_after_gift(int) override {}
};

class PlayTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Before start(): the words of the current language (English unless the
  // test sets ge_cur_locale first); the first is drawn first, the others
  // in the engine's order.
  void ship_words(const std::vector<PlayWord>& words);
  // Before start(): a bonus switched on, the colour design.
  void switch_on(unsigned kind);
  void set_design(int design);
  // Managers, a started game, the screen with the widgets, the first word
  // shown. `set` is "md" or "hd"; `screen` the design resolution.
  void start(const std::string& set = "md", const platform::Size& screen = {720, 1280});
  // For the next case of a table: everything torn down and made afresh,
  // files included; start() again.
  void fresh();
  // The widgets again from the store and the engine, as a new visit.
  void rebuild();
  // The current word on the pad and the strip, as the play scene shows it.
  void show_word();

  // A tap at the centre of the node, through the event dispatcher.
  void tap(const platform::Node* node);
  // The first available key showing `letter`; false when there is none.
  bool tap_letter(char32_t letter);
  void tap_word(const std::u32string& letters);
  // Frames of dt until `seconds` have passed.
  void step(float seconds, float dt = 0.1f);
  // Effects played since the last clear, by file name.
  std::vector<std::string> effects() const;
  int count_effect(const std::string& file) const;
  void clear_effects() { audio_.clear(); }
  // Keys by their letter's text, in key order.
  std::vector<unsigned> keys_showing(char32_t letter) const;

  GameEngine& engine() { return *engine_; }
  DB& store() { return *db_; }
  std::u32string word() const { return engine_->get_cur_word(); }

  SelectedLetters* strip = nullptr;
  AvailableLetters* pad = nullptr;
  HintDesk* desk = nullptr;
  PlayHead* head = nullptr;
  WidgetScene* scene = nullptr;
  int words_complete = 0;  // on_word_complete calls
  int letters_chosen = 0;  // on_letter_chosen calls
  bool input_allowed = true;
  bool hints_allowed = true;
  std::vector<std::string> log_;

 private:
  void make_widgets();

  TempDir dir_;
  std::string assets_;
  platform::RecordingAudioEngine audio_;
  plugins::RecordingPluginKit kit_;
  RecordingEngineServices services_;
  platform::RefPtr<DB> db_;
  platform::RefPtr<GameLogManager> log_manager_;
  platform::RefPtr<GameSoundManager> sound_;
  platform::RefPtr<GameFontManager> fonts_;
  platform::RefPtr<GameStringManager> strings_;
  platform::RefPtr<GameEngine> engine_;
  std::vector<std::pair<unsigned, int>> gifts_;
  int design_ = 4;
};
