#pragma once
// The word strip: 14 letter slots in which the player builds the hidden
// word, as many shown as the word has letters, centred and as large as the
// strip's height allows.
//
// A slot is empty ("?"), filled (a pad letter: a tap on it takes it and
// every later letter back to the pad) or held (a letter bought with
// crystals: fixed, underlined by the hold bar, consuming a matching pad key).
// A held slot never reacts to a tap outside open-letter mode, and taking
// letters back skips it. In open-letter mode (the play scene's letter
// square) a tap on any slot that is not held chooses it: on_letter_chosen,
// then GameEngine::open_letter(slot), whose handler calls holdLetter.
//
// When the last slot is filled the strip judges the word:
//   correct  sound 21, a green wave from left to right over the 14 slots in
//            0.78 s, on_word_complete at once, and 0.8 s later the word is
//            booked with GameEngine::set_cur_word_guessed (only when the strip
//            has an on_letter_chosen function: the tutorial's strip books
//            nothing). Booked once per word: a pending booking is never
//            scheduled again, is skipped between words, and is made at once
//            when the strip leaves the scene or gets a new word (a booking
//            for a word the engine no longer shows is dropped).
//   wrong    red; with the auto-delete bonus the word empties itself 0.8 s
//            later, unless the player places or takes back a letter first.
//
// Timers of the strip's node: "write_results" (the booking), "erase_word",
// "mark_letters_0" … "mark_letters_13" (the wave). set_new_word cancels all.
//
// Names for the driver: the strip "SelectedLetters"; slot i "slot_<i>" (the
// empty circle, the node to tap), "slot_<i>_filled", "slot_<i>_letter" (its
// text is the letter), "slot_<i>_question", "slot_<i>_hold".
//
//   auto* strip = SelectedLetters::create_sletters(area, on_chosen, on_complete, allowed);
//   add_node(scene, strip, ss_fit, area, true);
//   strip->set_available_letters(pad);  pad->set_selected_letters(strip);
//   strip->set_new_word(engine->get_cur_word(), db->getLettersMapState());
#include <functional>
#include <string>
#include <vector>

#include "platform/base/color.h"
#include "platform/scene/draw_node.h"
#include "platform/scene/label.h"
#include "platform/scene/node.h"
#include "platform/scene/sprite.h"
#include "ui/node_area.h"

class AvailableLetters;

class SelectedLetters : public platform::Node {
 public:
  static constexpr unsigned kSlots = 14;
  static constexpr float kWaveSeconds = 0.78f;
  static constexpr float kBookSeconds = 0.8f;
  static constexpr float kEraseSeconds = 0.8f;
  static constexpr unsigned kTakeBackSound = 17;
  static constexpr unsigned kGuessedSound = 21;

  struct SLetterDescr {
    int index = 0;
    int pad_row = -1;
    int pad_col = -1;
    platform::Sprite* empty_circle = nullptr;
    platform::Sprite* filled_circle = nullptr;
    platform::Label* letter_label = nullptr;
    platform::Label* question_label = nullptr;
    platform::DrawNode* hold_bar = nullptr;
    char32_t letter = U' ';
    bool held = false;
  };
  // One slot of the word as the driver reports it.
  struct SlotState {
    std::u32string letter;  // empty while the slot is empty
    bool held = false;
  };
  using Action = std::function<void()>;
  using Test = std::function<bool()>;

  // Autoreleased; null (logged) when a picture or the font is missing.
  static SelectedLetters* create_sletters(const node_area& area, Action on_letter_chosen, Action on_word_complete,
                                          Test is_input_allowed);
  using platform::Node::init;
  virtual bool init(const node_area& area, Action on_letter_chosen, Action on_word_complete, Test is_input_allowed);

  virtual void set_available_letters(AvailableLetters* pad) { available_letters = pad; }
  // Takes everything back, cancels the timers, lays the word out; the map
  // has '1' for each bought letter.
  virtual void set_new_word(const char32_t* new_word, const std::string& hold_map);
  virtual void set_word(const char32_t* new_word, const std::string& hold_map);
  // A pad key was tapped: its letter goes into the first empty slot.
  virtual void open_letter(int row, int col, const std::u32string& letter);
  virtual void close_letter_and_following(unsigned i);
  virtual void close_letter(SLetterDescr& slot);
  virtual void holdLetter(unsigned i);
  virtual void make_letter_available(int row, int col);
  virtual bool are_there_free_letters();
  virtual bool has_letter_to_open() { return are_there_free_letters(); }
  virtual bool check_word_for_all_letters_openned();
  virtual bool check_word_for_fully_matched();
  // The first slot of all 14 that is not filled (kSlots when none).
  virtual unsigned get_cur_letter_to_open(char32_t unused = 0);
  virtual void do_check_for_guessed_letter();
  virtual void show_real_word();
  virtual void switch_open_letter_mode_on() { open_letter_mode = true; }
  virtual void switch_open_letter_mode_off() { open_letter_mode = false; }
  virtual float get_sym_width(unsigned n);
  virtual float get_sym_delta_width(unsigned n);
  virtual node_area get_sym_area(unsigned i, unsigned n, float s);

  std::string getHoldLettersMap() const;
  // Every slot's circle in c1 and letter in c2, or slot k after
  // k × 0.78 ÷ 14 s (animated).
  void mark_letters(const platform::Color4B& c1, const platform::Color4B& c2, bool animated);

  // Keyboard play: takes back the last placed letter that is not held, by a
  // tap on its slot through the event dispatcher (so a dialog in front
  // swallows it, as it would a finger). False when there is none or the
  // slot would not take a tap (the strip hidden, input not allowed).
  bool take_back_last_letter();

  // Read-only views for the automation driver and tests.
  std::vector<SlotState> get_slot_states() const;
  const std::vector<SLetterDescr>& get_slots() const { return slots; }
  const std::u32string& get_word() const { return word; }
  bool is_open_letter_mode() const { return open_letter_mode; }
  bool were_letters_taken_back() const { return letters_taken_back; }
  // The slot holds a letter (its filled circle shows).
  static bool is_filled(const SLetterDescr& slot) { return slot.filled_circle->isVisible(); }

  void onExit() override;

 private:
  bool make_slot(unsigned i);
  // The hidden bar under a bought letter's circle, in the slot's area.
  static platform::DrawNode* make_hold_bar(const node_area& area, float circle_height);
  void slot_tapped(unsigned i);
  bool is_slot_tappable(unsigned i);
  void book_word();
  void book_pending_word();
  void cancel_marks();
  // The slot's letter in its label, on one line inside the circle.
  void show_letter(SLetterDescr& slot);
  // `scale` for the slot's labels, or less when its circle is smaller.
  float letter_scale(const SLetterDescr& slot, float scale) const;
  void colour_slot(SLetterDescr& slot, const platform::Color4B& c1, const platform::Color4B& c2);

  std::vector<SLetterDescr> slots;
  float circle_scale = 1.0f;
  float label_scale = 1.0f;
  float height_room = 1.0f;
  AvailableLetters* available_letters = nullptr;
  std::u32string word;
  bool open_letter_mode = false;
  Action on_letter_chosen;
  Action on_word_complete;
  Test is_input_allowed;
  bool letters_taken_back = false;
  platform::Color4B letter_colour;
  platform::Color4B highlight_colour;
  platform::Color4B consumed_colour;
};
