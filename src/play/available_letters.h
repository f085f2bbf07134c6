#pragma once
// The letter pad: fourteen keys in two rows of seven holding the word's
// letters and fillers. A tap on an available key moves its letter into the
// first empty slot of the word strip and marks the key used; letters taken
// back from the strip make their keys available again. Removing the unused
// letters (a paid help) disables every filler for the rest of the word.
//
// A key is available (neither mark shown), used (in the strip, or consumed
// by a bought letter) or removed (a disabled filler, never given back). It
// reacts only while the strip has an empty slot, touches are enabled and
// the pad is shown. Each placed letter sounds one step higher: the n-th used
// key plays "sound/letter<n>.mp3", from the tenth on "sound/letter10.mp3".
// Only the upper row's keys call on_letter_touched.
//
// Names for the driver: the pad "AvailableLetters"; key k = 7 × row + col
// "key_<k>" (the key to tap), "key_<k>_used", "key_<k>_removed" and
// "key_<k>_letter" (its text is the letter); the background "background".
//
//   auto* pad = AvailableLetters::create_aletters(area, [] { restart_blitz(); });
//   pad->set_letters(get_string_manager()->fillLettersSet(word, stored, fresh));
#include <functional>
#include <string>
#include <vector>

#include "platform/base/color.h"
#include "platform/scene/label.h"
#include "platform/scene/node.h"
#include "text/game_string_manager.h"
#include "ui/node_area.h"
#include "ui/sprite_with_hue.h"

class SelectedLetters;

class AvailableLetters : public platform::Node {
 public:
  static constexpr unsigned kColumns = 7;
  static constexpr unsigned kRows = 2;
  static constexpr unsigned kFirstKeySound = 24;  // + n for the n-th used key
  static constexpr unsigned kLastKeySound = 34;

  struct ALetterDescr {
    unsigned row = 0;
    unsigned col = 0;
    SpriteWithHue* button = nullptr;
    SpriteWithHue* used_mark = nullptr;
    SpriteWithHue* disabled_mark = nullptr;
    platform::Label* label = nullptr;
    std::u32string letter;
    bool fake = false;
  };
  // One key as the driver reports it.
  struct KeyState {
    std::u32string letter;
    bool fake = false;
    bool shown = false;  // available: neither used nor removed
    bool used = false;
    bool removed = false;
  };
  using Action = std::function<void()>;

  // Autoreleased; null (logged) when a picture or the font is missing.
  static AvailableLetters* create_aletters(const node_area& area, Action on_letter_touched);
  using platform::Node::init;
  virtual bool init(const node_area& area, Action on_letter_touched);

  virtual void play_sound_on_touch();
  virtual bool can_disable_letters();
  virtual void disable_fake_letters();
  // Row 1 is the lower row, any other the upper one; col is clamped.
  virtual ALetterDescr* get_letter_descriptor(unsigned row, unsigned col);
  virtual void make_letter_available(int row, int col);
  // The first real key, upper row first, left to right, showing `ch` and not
  // used; null when there is none.
  virtual ALetterDescr* search_for_first_unused_real_letter(char32_t ch);
  virtual void set_letter(const GameStringManager::LetterDescriptor& descriptor, unsigned row, unsigned col);
  virtual void set_selected_letters(SelectedLetters* strip) { selected_letters = strip; }
  virtual void open_letter(ALetterDescr* key);
  virtual void open_letter(unsigned row, unsigned col, const std::u32string& letter);
  virtual bool is_touch_possible(unsigned row, unsigned col);
  // Entry i goes to row i ÷ 7, column i mod 7; keys without an entry are
  // removed.
  virtual void set_letters(const std::vector<GameStringManager::LetterDescriptor>& letters);
  // Final: the display-only pad of the tutorial.
  virtual void disable_touches() { touches_enabled = false; }

  // Keyboard play: taps, through the event dispatcher, the first available
  // key showing `letter` (upper row first, left to right), as a finger
  // would. False when no key shows it, or that key would not take a tap
  // (the pad hidden, the strip full).
  bool press_letter(char32_t letter);

  // Read-only views for the automation driver and tests, keys in order k.
  std::vector<KeyState> get_key_states() const;
  const ALetterDescr& get_key(unsigned k) const { return k < kColumns ? first_row[k] : second_row[k % kColumns]; }
  static bool is_available(const ALetterDescr& key) {
    return !key.used_mark->isVisible() && !key.disabled_mark->isVisible();
  }

 private:
  bool make_key(unsigned row, unsigned col);
  void key_touched(unsigned row, unsigned col);
  std::vector<ALetterDescr>& row_of(unsigned row) { return row == 1 ? second_row : first_row; }

  std::vector<ALetterDescr> first_row;
  std::vector<ALetterDescr> second_row;
  node_area first_row_area{nullptr, 0, 0, 0, 0};
  node_area second_row_area{nullptr, 0, 0, 0, 0};
  SelectedLetters* selected_letters = nullptr;
  bool touches_enabled = true;
  Action on_letter_touched;
  platform::Color4B letter_colour;
  platform::Color4B used_colour;
  float key_hue = 0;
  float key_coeff = 1;
  float used_coeff = 0.9f;
  float label_scale = 1;
};
