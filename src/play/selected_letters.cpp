/*
 * Shows the word being guessed as a row of circles, takes letters from the pad and gives them
 * back, and reports and books a complete word. The slots are built once in init(); set_word() then
 * scales, places or hides them to suit the word's length. Each slot remembers the pad key it took,
 * so that closing the slot can free that key. A full strip is compared with the word: a right one
 * is marked and booked after a delay, a wrong one is marked and may be erased. These delays are
 * named timers, which must be settled before the word changes.
 */
#include "play/selected_letters.h"

#include <algorithm>
#include <initializer_list>

#include "base/registry.h"
#include "game/game_engine.h"
#include "game/presents_kind.h"
#include "platform/base/create.h"
#include "platform/base/utf8.h"
#include "platform/events/event_dispatcher.h"
#include "platform/runtime/director.h"
#include "play/available_letters.h"
#include "play/play_effects.h"
#include "ui/add_nodes.h"
#include "ui/buttons.h"
#include "ui/label_fit.h"
#include "ui/message_box_colours.h"
#include "ui/node_shown.h"

using platform::Color4B;

namespace {

constexpr Color4B kWhite(255, 255, 255, 255);
constexpr Color4B kGreen(0, 154, 119, 255);
constexpr Color4B kRed(255, 0, 0, 255);
constexpr platform::Color3B kEmptyCircle(56, 55, 53);
constexpr Color4B kQuestion(153, 153, 153, 255);
constexpr platform::Color4F kHoldBar(83 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1.0f);
constexpr float kLabelHeight = 0.36f;
constexpr float kLetterWidthInCircle = 0.8f;   // of the circle's width
constexpr float kLetterHeightInCircle = 0.8f;  // a line of the label, of the circle's height
constexpr int kKeyboardTouchId = 1001;

// The order of the fields is the order of the colours in each row below.
struct StripColours {
  Color4B letter, highlight, consumed;
};
// Indexed by current_design(), so the order of the rows matters and each design needs its row.
constexpr StripColours kDesigns[] = {
    {{10, 20, 31, 255}, {243, 159, 248, 255}, {132, 55, 160, 255}},
    {{0, 51, 84, 255}, {0, 51, 84, 255}, {159, 65, 69, 255}},
    {{0, 51, 84, 255}, {0, 51, 84, 255}, {39, 81, 107, 255}},
    {{10, 20, 31, 255}, {138, 239, 248, 255}, {32, 144, 154, 255}},
    {{56, 55, 53, 255}, {56, 55, 53, 255}, {111, 95, 63, 255}},
};

// One key for each slot, so the timers of a wave do not replace one another and cancel_marks() can
// find them all.
std::string mark_key(size_t k) { return "mark_letters_" + std::to_string(k); }

// The world point at the centre of a node, where a finger would land.
platform::Vec2 centre_in_world(const platform::Node& node) {
  // The bounding box is in the parent's coordinates, so it is the parent that converts it. The
  // node must therefore have one.
  platform::Rect box = node.getBoundingBox();
  return node.getParent()->convertToWorldSpace({box.getMidX(), box.getMidY()});
}

}  // namespace

SelectedLetters* SelectedLetters::create_sletters(const node_area& area, Action on_letter_chosen,
                                                  Action on_word_complete, Test is_input_allowed) {
  return platform::createAndInit<SelectedLetters>(area, std::move(on_letter_chosen), std::move(on_word_complete),
                                                  std::move(is_input_allowed));
}

bool SelectedLetters::init(const node_area& area, Action on_letter_chosen_, Action on_word_complete_,
                           Test is_input_allowed_) {
  if (!Node::init()) return false;
  setName("SelectedLetters");
  on_letter_chosen = std::move(on_letter_chosen_);
  on_word_complete = std::move(on_word_complete_);
  is_input_allowed = std::move(is_input_allowed_);
  setPosition(area.position);
  setContentSize(area.size);
  setAnchorPoint(area.anchor);
  letters_taken_back = false;
  open_letter_mode = false;
  const StripColours& colours = kDesigns[current_design()];
  letter_colour = colours.letter;
  highlight_colour = colours.highlight;
  consumed_colour = colours.consumed;
  for (unsigned i = 0; i < kSlots; ++i) {
    // One slot that cannot be made fails the whole strip, since the other methods use all kSlots
    // entries without testing them.
    if (!make_slot(i)) {
      game_log("SelectedLetters: slot " + std::to_string(i) + " could not be made");
      return false;
    }
  }
  return true;
}

// Builds slot i at the size it has in a word of kSlots letters. The scales measured here are the
// base that set_word() enlarges for shorter words.
bool SelectedLetters::make_slot(unsigned i) {
  node_area area = get_sym_area(i, kSlots, 1.0f);
  node_area label_area = area;
  label_area.size.height *= kLabelHeight;
  std::string name = "slot_" + std::to_string(i);
  SLetterDescr slot;
  slot.index = static_cast<int>(i);
  slot.empty_circle = add_sprite(this, "letter_circle.png", ss_fit, area, true);
  if (!slot.empty_circle) return false;
  slot.empty_circle->setName(name);
  slot.empty_circle->setColor(kEmptyCircle);
  // How many times the circle can grow before it fills the strip's height. It is the same for each
  // slot, so it does not matter that each one writes it again.
  height_room = getContentSize().height / slot.empty_circle->getBoundingBox().size.height;
  circle_scale = slot.empty_circle->getScale();
  slot.question_label =
      add_label(this, "?", 1, kQuestion, label_area, platform::TextAlignment::Center, 1);
  slot.filled_circle = add_sprite(this, "letter_circle.png", ss_fit, area, false);
  slot.letter_label = add_label(this, "", 1, letter_colour, label_area, platform::TextAlignment::Center, 1);
  if (!slot.question_label || !slot.filled_circle || !slot.letter_label) return false;
  slot.question_label->setName(name + "_question");
  slot.filled_circle->setName(name + "_filled");
  slot.letter_label->setName(name + "_letter");
  slot.letter_label->setVisible(false);
  slot.letter_label->setDimensions(0, 0);
  slot.question_label->setDimensions(0, 0);
  label_scale = slot.letter_label->getScale();
  // The handlers keep the index, not a pointer: slot is a local that is copied into slots at the
  // end.
  make_two_state_button(
      slot.empty_circle, slot.filled_circle, [this, i] { slot_tapped(i); }, 0, true,
      [this, i] { return is_slot_tappable(i); });

  slot.hold_bar = make_hold_bar(area, slot.empty_circle->getBoundingBox().size.height);
  slot.hold_bar->setName(name + "_hold");
  addChild(slot.hold_bar);
  slots.push_back(slot);
  return true;
}

platform::DrawNode* SelectedLetters::make_hold_bar(const node_area& area, float circle_height) {
  auto* bar = platform::DrawNode::create(1.0f);
  bar->setContentSize(area.size);
  bar->setAnchorPoint({0.5f, 0.5f});
  float height = 0.06f * area.size.width;
  // Just under the circle, which keeps its place when the bar scales with it.
  float top = 0.5f * area.size.height - 0.5f * circle_height - 0.6f * height;
  const platform::Vec2 corners[4] = {
      {0, top - height}, {area.size.width, top - height}, {area.size.width, top}, {0, top}};
  bar->drawPolygon(corners, 4, kHoldBar, 1.0f, kHoldBar);
  bar->setPosition(area.position);
  bar->setVisible(false);
  return bar;
}

// A word of n letters divides the strip into n + 1 equal parts: n for the slots and the last one
// shared out as gaps.
float SelectedLetters::get_sym_width(unsigned n) { return 1.0f / (static_cast<float>(n) + 1); }

float SelectedLetters::get_sym_delta_width(unsigned n) {
  float fn = static_cast<float>(n);
  // What the slots leave over, spread on n + 1 gaps, the two ends included. For 4 letters a slot
  // is 0.2 wide and a gap (1 - 0.8) / 5 = 0.04.
  return (1 - fn * get_sym_width(n)) / (fn + 1);
}

// Gives the area of slot i of n. An s below 1 means that the strip's height keeps the circles from
// growing in full, and the slots then move closer together.
node_area SelectedLetters::get_sym_area(unsigned i, unsigned n, float s) {
  float w = get_sym_width(n), d = get_sym_delta_width(n), fi = static_cast<float>(i), fn = static_cast<float>(n);
  // For 4 letters the first centre is 0.04 + 0.1 = 0.14 and the last 0.86.
  if (s == 1.0f) return node_area(this, d * (fi + 1) + w * (fi + 0.5f), 0.5f, w, 1.0f);
  // Below 0.7143 the slot narrows to 1.2 * s of its width; above that it keeps the full width.
  // With 4 letters and s = 0.5 it is 0.12 wide, and the centres run from 0.26 to 0.74.
  float r = w * (s < 0.7143f ? 1.2f * s : 1.0f);
  float x = (1 - r * fn - (fn + 1) * d) / 2 + d * (fi + 1) + r * (fi + 0.5f);
  return node_area(this, x, 0.5f, r, 1.0f);
}

void SelectedLetters::set_new_word(const char32_t* new_word, const std::string& hold_map) {
  // A correct word still waiting for its booking is booked now, while the
  // engine still shows it; nothing of the old word may fire later.
  book_pending_word();
  unschedule("erase_word");
  cancel_marks();
  // Frees the pad keys of the old word while the slots still know them; set_word() forgets them.
  close_letter_and_following(0);
  set_word(new_word, hold_map);
  // Reset after the booking above, which still passes the old word's value to the engine.
  letters_taken_back = false;
}

void SelectedLetters::set_word(const char32_t* new_word, const std::string& hold_map) {
  // A null word becomes an empty one, and all slots are then hidden.
  word = new_word ? std::u32string(new_word) : std::u32string();
  if (word.size() > kSlots) {
    game_log("SelectedLetters: a word of " + std::to_string(word.size()) + " letters is cut to 14");
    word.resize(kSlots);
  }
  unsigned n = static_cast<unsigned>(word.size());
  float g = n ? static_cast<float>(kSlots) / static_cast<float>(n) : 1.0f;
  // g overstates a slot's room (a slot is 1/(n+1) of the strip, not 1/n): a
  // circle grown by g alone is wider than its slot and, from seven letters
  // on, all but touches its neighbours and the screen's edges.
  float room = n ? get_sym_width(n) / get_sym_width(kSlots) : 1.0f;
  // The growth is limited by the strip's height, by the share of letters and by the slot's width.
  // For 6 of 14 letters g is 2.33 and room (1/7) / (1/15) = 2.14. A height_room of 2 gives m = 2
  // and s = 0.86; a height_room of 3 gives m = 2.14 and s = 1.
  float m = std::min({height_room, g, room});
  float s = height_room < g ? height_room / g : 1.0f;
  for (unsigned i = 0; i < kSlots; ++i) {
    SLetterDescr& slot = slots[i];
    slot.pad_row = slot.pad_col = -1;
    if (i >= n) {
      for (platform::Node* node : std::initializer_list<platform::Node*>{
               slot.empty_circle, slot.filled_circle, slot.letter_label, slot.question_label, slot.hold_bar})
        node->setVisible(false);
      // A slot beyond the word must not carry over a hold from a longer word.
      slot.held = false;
      continue;
    }
    node_area area = get_sym_area(i, n, s);
    for (platform::Sprite* circle : {slot.empty_circle, slot.filled_circle}) {
      circle->setScale(m * circle_scale);
      circle->setPosition(area.position);
    }
    slot.empty_circle->setVisible(true);
    slot.question_label->setVisible(true);
    slot.hold_bar->setVisible(false);
    slot.filled_circle->setVisible(false);
    slot.letter_label->setVisible(false);
    // Set before show_letter(), which takes the question mark's scale as the base for the letter.
    slot.question_label->setScale(letter_scale(slot, m * label_scale));
    slot.question_label->setPosition(area.position);
    slot.letter_label->setPosition(area.position);
    slot.letter = word[i];
    show_letter(slot);
    // Any character but '0' holds the slot. A map shorter than the word, such as the empty one of
    // a new word, leaves the rest free.
    slot.held = i < hold_map.size() && hold_map[i] != '0';
    slot.hold_bar->setScale(m * 0.98f);
    slot.hold_bar->setPosition(area.position);
    slot.hold_bar->setVisible(slot.held);
    // Beyond the bar shown above, this fills the slot and marks the letter's key on the pad as
    // used.
    if (slot.held) holdLetter(i);
  }
  GameEngine* engine = get_game_engine();
  // Held letters alone can complete the word. Between words the check is left out, so that showing
  // the finished word does not report it again.
  if (!engine || !engine->is_pause_between_words()) do_check_for_guessed_letter();
}

void SelectedLetters::open_letter(int row, int col, const std::u32string& letter) {
  unschedule("erase_word");  // a letter placed after a wrong word keeps the word
  unsigned i = get_cur_letter_to_open();
  // The index is tested first, since get_cur_letter_to_open() can return kSlots, one past the last
  // slot.
  if (i < word.size() && !is_filled(slots[i]) && !letter.empty()) {
    SLetterDescr& slot = slots[i];
    slot.filled_circle->setVisible(true);
    slot.letter_label->setVisible(true);
    slot.letter_label->setColor(letter_colour.rgb());
    slot.question_label->setVisible(false);
    slot.pad_row = row;
    slot.pad_col = col;
    slot.letter = letter[0];
    show_letter(slot);
  }
  // Runs even when no letter was placed: for a full wrong word it starts the erase timer again
  // that was cancelled above.
  do_check_for_guessed_letter();
}

// A tap has two meanings. In open_letter_mode it chooses the slot whose letter the engine opens;
// otherwise it takes back this letter and those after it.
void SelectedLetters::slot_tapped(unsigned i) {
  if (open_letter_mode) {
    if (on_letter_chosen) on_letter_chosen();
    slots[i].filled_circle->setVisible(false);
    if (GameEngine* engine = get_game_engine()) engine->open_letter(i);
    return;
  }
  play_effect(kTakeBackSound);
  close_letter_and_following(i);
  // Set for letters the player takes back, not for the automatic erasing of a wrong word.
  // book_word() passes it to the engine.
  letters_taken_back = true;
}

bool SelectedLetters::is_slot_tappable(unsigned i) {
  const SLetterDescr& slot = slots[i];
  // An empty slot can be chosen here too; just a letter that is already held cannot.
  if (open_letter_mode) return !slot.held;
  return !slot.held && is_filled(slot) && (!is_input_allowed || is_input_allowed());
}

// Empties the slots from i to the end of the word, except the held ones. An erase still waiting is
// dropped, and the colours return to normal, which also ends a running wave.
void SelectedLetters::close_letter_and_following(unsigned i) {
  unschedule("erase_word");
  for (unsigned j = i; j < kSlots && j < word.size(); ++j) close_letter(slots[j]);
  mark_letters(kWhite, letter_colour, false);
}

void SelectedLetters::close_letter(SLetterDescr& slot) {
  slot.empty_circle->setVisible(true);
  slot.filled_circle->setVisible(slot.held);
  slot.letter_label->setVisible(slot.held);
  slot.hold_bar->setVisible(slot.held);
  slot.question_label->setVisible(!slot.held);
  // A held slot stays filled and keeps its key on the pad marked as used.
  if (slot.held) return;
  // Minus one stands for no key, as for a slot that was never filled.
  if (slot.pad_row >= 0 && slot.pad_col >= 0) make_letter_available(slot.pad_row, slot.pad_col);
  slot.pad_row = slot.pad_col = -1;
}

// Fixes the word's own letter in slot i and takes a matching key on the pad out of use. An index
// beyond the word is ignored.
void SelectedLetters::holdLetter(unsigned i) {
  if (i >= word.size()) return;
  SLetterDescr& slot = slots[i];
  // The key of the player's letter is freed before the search below, so if it was the right letter
  // the search can find that key again.
  if (slot.pad_row >= 0 && slot.pad_col >= 0) make_letter_available(slot.pad_row, slot.pad_col);
  slot.pad_row = slot.pad_col = -1;
  slot.held = true;
  slot.letter = word[i];
  show_letter(slot);
  slot.letter_label->setColor(letter_colour.rgb());
  slot.filled_circle->setVisible(true);
  slot.letter_label->setVisible(true);
  slot.hold_bar->setVisible(true);
  slot.question_label->setVisible(false);
  if (!available_letters) return;
  // With no matching key left the slot is held all the same, just without a link to the pad.
  if (AvailableLetters::ALetterDescr* key = available_letters->search_for_first_unused_real_letter(slot.letter)) {
    slot.pad_row = static_cast<int>(key->row);
    slot.pad_col = static_cast<int>(key->col);
    key->used_mark->setVisible(true);
    key->label->setColor(consumed_colour.rgb());
  }
}

void SelectedLetters::show_letter(SLetterDescr& slot) {
  // Starts from the question mark's scale, so letters and question marks match, with the width
  // limited to 0.8 of the circle.
  set_label_line(slot.letter_label, platform::encodeUtf8(std::u32string(1, slot.letter)),
                 slot.question_label->getScale(),
                 kLetterWidthInCircle * slot.empty_circle->getBoundingBox().size.width);
}

float SelectedLetters::letter_scale(const SLetterDescr& slot, float scale) const {
  // A strip taller than its circles would let the letter touch the rim.
  float line = slot.question_label->getLineHeight();
  float room = kLetterHeightInCircle * slot.empty_circle->getBoundingBox().size.height;
  // A line height of 50 in a circle 40 high allows at most 0.8 * 40 / 50 = 0.64. A line height of
  // 0 would break the division, so the scale is then kept.
  return line > 0 ? std::min(scale, room / line) : scale;
}

void SelectedLetters::make_letter_available(int row, int col) {
  if (available_letters) available_letters->make_letter_available(row, col);
}

bool SelectedLetters::are_there_free_letters() {
  for (size_t i = 0; i < word.size(); ++i)
    if (!is_filled(slots[i])) return true;
  return false;
}

// An empty word has no free slot either, but must not count as complete.
bool SelectedLetters::check_word_for_all_letters_openned() { return !word.empty() && !are_there_free_letters(); }

bool SelectedLetters::check_word_for_fully_matched() {
  if (!check_word_for_all_letters_openned()) return false;
  for (size_t i = 0; i < word.size(); ++i)
    if (slots[i].letter != word[i]) return false;
  return true;
}

// Gives the first slot not filled. The search covers all kSlots slots, not just those of the word,
// so callers compare the result with the word's length. The character passed in is not used.
unsigned SelectedLetters::get_cur_letter_to_open(char32_t) {
  for (unsigned i = 0; i < kSlots; ++i)
    if (!is_filled(slots[i])) return i;
  return kSlots;
}

// Does nothing until the last slot is filled. A right word is reported at once but booked after
// kBookSeconds; a wrong one turns red and, with the auto-delete bonus, is erased after
// kEraseSeconds.
void SelectedLetters::do_check_for_guessed_letter() {
  if (!check_word_for_all_letters_openned()) return;
  if (check_word_for_fully_matched()) {
    play_effect(kGuessedSound);
    mark_letters(kGreen, highlight_colour, true);
    if (on_word_complete) on_word_complete();
    // A booking already waiting is kept, so a second check of the same word does not put it off.
    if (on_letter_chosen && !isScheduled("write_results"))
      scheduleOnce([this](float) { book_word(); }, kBookSeconds, "write_results");
    return;
  }
  mark_letters(kRed, letter_colour, false);
  if (is_present_switched_on(pk_auto_delete)) {
    unschedule("erase_word");
    scheduleOnce([this](float) { close_letter_and_following(0); }, kEraseSeconds, "erase_word");
  }
}

// Tells the engine that the word is guessed, either from the timer or early through
// book_pending_word(). The timer is dropped first, so that an early booking is not followed by a
// second one.
void SelectedLetters::book_word() {
  unschedule("write_results");
  GameEngine* engine = get_game_engine();
  // Between words the word is booked already.
  if (!engine || engine->is_pause_between_words()) return;
  const char32_t* shown = engine->get_cur_word();
  if (!shown || word != shown) return;  // the engine moved on: not this word
  engine->set_cur_word_guessed(letters_taken_back);
}

void SelectedLetters::book_pending_word() {
  // The waiting timer is itself the sign that a correct word is not booked yet.
  if (isScheduled("write_results")) book_word();
}

void SelectedLetters::onExit() {
  // Leaving the screen within the delay must not cost the player the word, so it is booked before
  // the node exits.
  book_pending_word();
  Node::onExit();
}

void SelectedLetters::cancel_marks() {
  for (size_t k = 0; k < kSlots; ++k) unschedule(mark_key(k));
}

void SelectedLetters::colour_slot(SLetterDescr& slot, const Color4B& c1, const Color4B& c2) {
  slot.filled_circle->setColor(c1.rgb());
  slot.letter_label->setColor(c2.rgb());
}

void SelectedLetters::mark_letters(const Color4B& c1, const Color4B& c2, bool animated) {
  // Timers left from an earlier wave would otherwise paint over the new colours.
  cancel_marks();
  for (size_t k = 0; k < kSlots; ++k) {
    if (!animated) {
      colour_slot(slots[k], c1, c2);
      continue;
    }
    // The wave runs over all 14 slots, so a short word's wave ends early.
    float delay = static_cast<float>(k) * (kWaveSeconds / kSlots);
    // Slot 7 of 14 changes after half of kWaveSeconds. The colours are captured by value because
    // the references end with this call, before the timer fires.
    scheduleOnce([this, k, c1, c2](float) { colour_slot(slots[k], c1, c2); }, delay, mark_key(k));
  }
}

// Fills each slot with the right letter for the pause screen. The slots are not marked as held and
// nothing is checked or booked.
void SelectedLetters::show_real_word() {
  for (size_t i = 0; i < word.size(); ++i) {
    SLetterDescr& slot = slots[i];
    slot.filled_circle->setVisible(true);
    slot.letter_label->setVisible(true);
    slot.question_label->setVisible(false);
    // The links are dropped without freeing the keys; the pause screen hides the pad, and the next
    // word fills it anew.
    slot.pad_row = slot.pad_col = -1;
    slot.letter = word[i];
    show_letter(slot);
  }
  mark_letters(kGreen, highlight_colour, false);
}

// Writes the form that set_word() reads back: in a word of four letters with the second one held
// it is "0100".
std::string SelectedLetters::getHoldLettersMap() const {
  std::string map;
  for (size_t i = 0; i < word.size(); ++i) map += slots[i].held ? '1' : '0';
  return map;
}

std::vector<SelectedLetters::SlotState> SelectedLetters::get_slot_states() const {
  std::vector<SlotState> states;
  for (size_t i = 0; i < word.size(); ++i) {
    const SLetterDescr& slot = slots[i];
    // A slot not filled gives an empty text, although its letter field may already hold the word's
    // own letter.
    states.push_back({is_filled(slot) ? std::u32string(1, slot.letter) : std::u32string(), slot.held});
  }
  return states;
}

bool SelectedLetters::take_back_last_letter() {
  // Counts down with an unsigned index: the test comes before the decrement, so an empty word
  // skips the loop and slot 0 is still reached.
  for (size_t i = word.size(); i-- > 0;) {
    const SLetterDescr& slot = slots[i];
    if (slot.held || !is_filled(slot)) continue;
    // The search ends at this letter even when it cannot be tapped now; an earlier one is not
    // taken in its place.
    if (!is_node_shown(slot.empty_circle) || !is_slot_tappable(static_cast<unsigned>(i))) return false;
    // Goes through the same button as a finger, so the sound and letters_taken_back follow as
    // usual. As this is the last letter not held, taking back it and those after it removes just
    // this one.
    platform::Director::getInstance()->getEventDispatcher()->injectTap(centre_in_world(*slot.empty_circle),
                                                                       kKeyboardTouchId);
    return true;
  }
  return false;
}
