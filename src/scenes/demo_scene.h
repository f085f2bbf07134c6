#pragma once
// The tutorial, shown by the menu's play button before a first game: the
// play screen's word strip, letter pad and associations panel, display
// only, in three pages each closed by Continue.
//
//   page (demo_step)  shows                                   Continue
//   0  the strip's empty slots, "Guess the word", the         after 3 s
//      word classes fading in
//   1  "You'll be given associated words as hints" over the   after 2 s
//      panel with all four associations open
//   2  "Guess as many words ...": two associations open one   after 8.1 s
//      by one and a pointing hand spells the word on the pad
//
// The third Continue starts a new game (stored as started, "demo_shown"
// logged) and puts the play screen in the tutorial's place, 0.1 s later;
// without a word to play it says so instead. Continue acts at touch-down
// and hides at once, so a double tap turns one page. Nothing else books
// anything: the strip solves the word without telling the engine. The
// back key (Esc, Backspace) leaves without starting a game; typed letters
// do nothing here.
//
// Timers: "show_continue", "show_continue_2", "run_game", each once; the
// demonstration is a sequence on the panel. Names for the driver:
// "DemoScene"; "SelectedLetters", "AvailableLetters", "HintDesk" (their
// own names inside), "word_label", "classes_label", "hints_label",
// "goal_label", "continue" (its text "continue_label"), "hand".
#include <string>
#include <vector>

#include "app/game_scene.h"
#include "app/scene_names.h"
#include "platform/scene/label.h"
#include "platform/scene/sprite.h"
#include "play/available_letters.h"
#include "play/hint_desk.h"
#include "play/selected_letters.h"
#include "ui/node_area.h"
#include "ui/sprite_with_hue.h"

class DemoScene : public GameScene {
 public:
  static constexpr int kFrameRate = 30;
  static constexpr unsigned kPressedSound = 1;
  static constexpr unsigned kAssociationSound = 15;
  static constexpr unsigned kLetterSound = 25;
  static constexpr unsigned kSpelledLetters = 5;
  static constexpr float kFirstContinueSeconds = 3.0f;
  static constexpr float kSecondContinueSeconds = 2.0f;
  static constexpr float kDemonstrationSeconds = 8.1f;
  static constexpr float kRunGameSeconds = 0.1f;

  static DemoScene* create();

  DemoScene() : GameScene(kFrameRate) {}
  int getID() const override { return GE_DEMO_SCENE; }
  // The tutorial ignores language changes and bonuses while it is shown.
  void update_locale() override {}
  void update_after_gift(int) override {}
  // Without music.
  void onBecameRunningScene() override;

  int get_demo_step() const { return demo_step; }

 private:
  bool set_up();
  bool add_letters();
  bool add_texts();
  bool add_continue();
  bool add_hint_desk();
  void show_continue(bool shown);
  void on_continue();
  void show_hints_page();
  void show_demonstration();
  AvailableLetters::ALetterDescr* first_free_key(char32_t letter,
                                                 const std::vector<AvailableLetters::ALetterDescr*>& found) const;
  // The hand's target beside pad key `key`, in the scene's coordinates.
  platform::Vec2 beside_key(const AvailableLetters::ALetterDescr& key) const;
  void move_hand(const platform::Vec2& target, float seconds);
  void run_game();

  node_area strip_area{nullptr, 0, 0, 0, 0};
  node_area pad_area{nullptr, 0, 0, 0, 0};
  SelectedLetters* selected_letters = nullptr;
  AvailableLetters* available_letters = nullptr;
  platform::Label* word_label = nullptr;
  platform::Label* classes_label = nullptr;
  platform::Label* continue_label = nullptr;
  platform::Label* hints_label = nullptr;
  platform::Label* goal_label = nullptr;
  NinePatchWithHue* continue_button = nullptr;
  HintDesk* hint_desk = nullptr;
  int demo_step = 0;
  platform::Sprite* hand = nullptr;
  std::u32string demo_word;
};
