/*
 * Lays out the keys and keeps their state in the visibility of the nodes: used_mark and
 * disabled_mark are the record that the searches, the touch test and the sound read. A tap passes
 * is_touch_possible, the two-state button swaps the plates, and key_touched then hands the letter
 * to the strip through the open_letter pair. Keyboard input injects a tap at the key's centre and
 * so takes the same path. set_letters starts a new word by resetting all keys.
 */
#include "play/available_letters.h"

#include <algorithm>

#include "base/registry.h"
#include "managers/game_sound_manager.h"
#include "platform/base/create.h"
#include "platform/base/utf8.h"
#include "platform/events/event_dispatcher.h"
#include "platform/runtime/director.h"
#include "platform/scene/draw_node.h"
#include "play/selected_letters.h"
#include "ui/add_nodes.h"
#include "ui/buttons.h"
#include "ui/label_fit.h"
#include "ui/message_box_colours.h"
#include "ui/node_shown.h"

using platform::Color4B;

namespace {

// Colours and shader values of one pad design. In the table below used_coeff is 0.9 of coeff, as
// in 0.72 for 0.8.
struct PadDesign {
  Color4B letter, used;
  float hue, coeff, used_coeff;
};
// Indexed by current_design(), so the order matters and a new design needs its own entry here.
constexpr PadDesign kDesigns[] = {
    {{243, 159, 248, 255}, {201, 96, 195, 255}, 4.3f, 0.8f, 0.72f},
    {{0, 51, 84, 255}, {62, 51, 84, 255}, 5.6f, 0.8f, 0.72f},
    {{0, 51, 84, 255}, {48, 107, 88, 255}, 1.8f, 0.6f, 0.54f},
    {{138, 239, 248, 255}, {7, 93, 147, 255}, 3.06f, 0.7f, 0.63f},
    {{56, 55, 53, 255}, {131, 113, 102, 255}, 0.0f, 1.0f, 0.9f},
};
constexpr float kUsedHueShift = 0.2f;
constexpr float kDisabledCoeff = 0.4f;
constexpr float kRowHeight = 0.46f;
constexpr float kUpperRowY = 0.72f;
constexpr float kLowerRowY = 0.24f;
// Seven keys and eight gaps of a tenth of a key make up the row: 7 + 8 × 0.1 = 7.8 key widths.
constexpr float kKeysPerRowWidth = 7.8f;
constexpr float kLabelHeight = 0.86f;
constexpr float kLetterWidthOnKey = 0.8f;  // of the key's width
constexpr int kKeyboardTouchId = 1002;
const platform::Color4F kPadColour(74 / 255.0f, 74 / 255.0f, 72 / 255.0f, 1.0f);

// hue and coeff are plain fields; the sprite's colours follow them through updateColorMatrix, so
// it has to come last.
void tint(SpriteWithHue* sprite, float hue, float coeff) {
  sprite->hue = hue;
  sprite->coeff = coeff;
  sprite->updateColorMatrix();
}

}  // namespace

AvailableLetters* AvailableLetters::create_aletters(const node_area& area, Action on_letter_touched) {
  return platform::createAndInit<AvailableLetters>(area, std::move(on_letter_touched));
}

bool AvailableLetters::init(const node_area& area, Action on_letter_touched_) {
  if (!Node::init()) return false;
  setName("AvailableLetters");
  on_letter_touched = std::move(on_letter_touched_);
  setPosition(area.position);
  setContentSize(area.size);
  setAnchorPoint(area.anchor);
  // The design is read once here. Later recolouring uses the copies in the fields, so a change of
  // design needs a new pad.
  const PadDesign& design = kDesigns[current_design()];
  letter_colour = design.letter;
  used_colour = design.used;
  key_hue = design.hue;
  key_coeff = design.coeff;
  used_coeff = design.used_coeff;

  const platform::Size& size = area.size;
  auto* background = platform::DrawNode::create();
  background->setName("background");
  background->drawSolidRect({0, 0}, {size.width, size.height}, kPadColour);
  background->drawSolidRect({0, 0.98f * size.height}, {size.width, size.height}, platform::Color4F::BLACK);
  addChild(background);
  first_row_area = node_area(this, 0, kUpperRowY, 1, kRowHeight, 0, 0.5f);
  second_row_area = node_area(this, 0, kLowerRowY, 1, kRowHeight, 0, 0.5f);
  // Within a row the columns are made from left to right, so a key's index in its row's vector
  // equals its column. get_letter_descriptor relies on this.
  for (unsigned col = 0; col < kColumns; ++col)
    for (unsigned row = 0; row < kRows; ++row)
      if (!make_key(row, col)) {
        game_log("AvailableLetters: key " + std::to_string(row * kColumns + col) + " could not be made");
        return false;
      }
  touches_enabled = true;
  return true;
}

bool AvailableLetters::make_key(unsigned row, unsigned col) {
  float w = 1.0f / kKeysPerRowWidth, k = static_cast<float>(col);
  // Centre of key k: k + 1 gaps and k + 0.5 keys from the left edge. Column 0 lies at 0.6 / 7.8,
  // about 0.077, and column 6 at 7.2 / 7.8, about 0.923, so both ends keep the same margin.
  node_area area(this, w * (k + 0.5f) + 0.1f * w * (k + 1), row == 0 ? kUpperRowY : kLowerRowY, w, kRowHeight);
  node_area label_area = area;
  label_area.size.height *= kLabelHeight;
  std::string name = "key_" + std::to_string(row * kColumns + col);
  ALetterDescr key;
  key.row = row;
  key.col = col;
  key.button = add_hue_sprite(this, "letter_btn.png", area, true, ss_stretch);
  key.used_mark = add_hue_sprite(this, "letter_btn.png", area, false, ss_stretch);
  key.label = add_label(this, "", 1, letter_colour, label_area, platform::TextAlignment::Center, 1);
  // Made after the label so that the plate of a removed key hides its letter, while the letter
  // stays readable on the button and on the used plate.
  key.disabled_mark = add_hue_sprite(this, "letter_btn.png", area, false, ss_stretch);
  if (!key.button || !key.used_mark || !key.label || !key.disabled_mark) return false;
  key.button->setName(name);
  key.used_mark->setName(name + "_used");
  key.label->setName(name + "_letter");
  key.disabled_mark->setName(name + "_removed");
  // Taken while the label is still unshrunk. The keys are equally tall, so one value serves them
  // all.
  label_scale = key.label->getScale();
  tint(key.button, key_hue, key_coeff);
  tint(key.used_mark, key_hue - kUsedHueShift, used_coeff);
  tint(key.disabled_mark, key_hue, kDisabledCoeff);
  // The callbacks capture row and column, not a pointer to the key: the key is still a local here,
  // and the vector may move its elements as it grows.
  make_two_state_button(
      key.button, key.used_mark, [this, row, col] { key_touched(row, col); }, 0, true,
      [this, row, col] { return is_touch_possible(row, col); });
  row_of(row).push_back(key);
  return true;
}

// on_letter_touched runs before the letter goes to the strip, so whatever it starts or resets
// happens ahead of the placement.
void AvailableLetters::key_touched(unsigned row, unsigned col) {
  if (row == 0) {
    if (on_letter_touched) on_letter_touched();
  }
  open_letter(get_letter_descriptor(row, col));
}

// Leaves used_mark alone: after a tap the two-state button has already shown it. Another caller
// has to set the mark itself.
void AvailableLetters::open_letter(ALetterDescr* key) {
  if (!key) return;
  play_sound_on_touch();
  key->label->setColor(used_colour.rgb());
  open_letter(key->row, key->col, key->letter);
}

void AvailableLetters::open_letter(unsigned row, unsigned col, const std::u32string& letter) {
  // Without a strip the letter goes nowhere, though the key keeps its used look.
  if (selected_letters) selected_letters->open_letter(static_cast<int>(row), static_cast<int>(col), letter);
}

void AvailableLetters::play_sound_on_touch() {
  unsigned used = 0;
  for (const auto* keys : {&first_row, &second_row})
    for (const ALetterDescr& key : *keys) used += key.used_mark->isVisible() ? 1 : 0;
  // The key just tapped is already counted, so the first letter gives 1 and sound 25. The tenth
  // gives 34, where the sound stays for further letters.
  if (used == 0) return;
  if (SoundManager* sounds = get_sound_manager())
    sounds->playSoundEffect(std::min(kFirstKeySound + used, kLastKeySound));
}

bool AvailableLetters::is_touch_possible(unsigned row, unsigned col) {
  // The range is tested before the lookup because get_letter_descriptor clamps: column 9 would
  // otherwise answer for column 6.
  if (!touches_enabled || row >= kRows || col >= kColumns) return false;
  const ALetterDescr& key = *get_letter_descriptor(row, col);
  if (!is_available(key)) return false;
  // A pad without a strip accepts a tap on an available key.
  return !selected_letters || selected_letters->are_there_free_letters();
}

// The pointer leads into the row's vector, which stops growing once init is done. The row must
// already hold keys, because the clamp uses size() - 1.
AvailableLetters::ALetterDescr* AvailableLetters::get_letter_descriptor(unsigned row, unsigned col) {
  std::vector<ALetterDescr>& keys = row_of(row);
  return &keys[std::min<size_t>(col, keys.size() - 1)];
}

void AvailableLetters::make_letter_available(int row, int col) {
  // Positions outside the pad are ignored here; the lookup below would clamp them and free the
  // wrong key.
  if (row < 0 || col < 0 || row >= int(kRows) || col >= int(kColumns)) return;
  ALetterDescr& key = *get_letter_descriptor(unsigned(row), unsigned(col));
  // A filler removed while it was in the strip ends here when it comes back, and so stays removed.
  if (key.disabled_mark->isVisible()) return;
  key.button->setVisible(true);
  key.used_mark->setVisible(false);
  key.label->setColor(letter_colour.rgb());
}

// A filler showing the same character is passed over. disabled_mark needs no test, as this class
// puts that mark on fake keys alone.
AvailableLetters::ALetterDescr* AvailableLetters::search_for_first_unused_real_letter(char32_t ch) {
  for (auto* keys : {&first_row, &second_row})
    for (ALetterDescr& key : *keys)
      if (!key.fake && key.letter.size() == 1 && key.letter[0] == ch && !key.used_mark->isVisible()) return &key;
  return nullptr;
}

// Fillers lying in the strip count as well, since used_mark is not looked at; disable_fake_letters
// marks them too.
bool AvailableLetters::can_disable_letters() {
  for (const auto* keys : {&first_row, &second_row})
    for (const ALetterDescr& key : *keys)
      if (key.fake && !key.disabled_mark->isVisible()) return true;
  return false;
}

void AvailableLetters::disable_fake_letters() {
  for (auto* keys : {&first_row, &second_row})
    for (ALetterDescr& key : *keys)
      if (key.fake) key.disabled_mark->setVisible(true);
}

void AvailableLetters::set_letter(const GameStringManager::LetterDescriptor& descriptor, unsigned row,
                                  unsigned col) {
  ALetterDescr& key = *get_letter_descriptor(row, col);
  // A zero letter becomes an empty string, which neither the search for real letters nor
  // press_letter can match.
  key.letter = descriptor.letter ? std::u32string(1, descriptor.letter) : std::u32string();
  key.fake = descriptor.fake;
  key.disabled_mark->setVisible(false);
  key.used_mark->setVisible(false);
  key.button->setVisible(true);
  // Fitting starts from label_scale, not from the label's present scale, so a wide letter does not
  // leave the next one smaller.
  set_label_line(key.label, platform::encodeUtf8(key.letter), label_scale,
                 kLetterWidthOnKey * key.button->getBoundingBox().size.width);
  key.label->setColor(letter_colour.rgb());
}

void AvailableLetters::set_letters(const std::vector<GameStringManager::LetterDescriptor>& letters) {
  // Entry 9 goes to row 1, column 2. Entries beyond the fourteenth are ignored.
  for (unsigned i = 0; i < kRows * kColumns; ++i) {
    unsigned row = i / kColumns, col = i % kColumns;
    if (i < letters.size()) {
      set_letter(letters[i], row, col);
      continue;
    }
    // A short set leaves no key that would put nothing into the strip.
    set_letter({0, true}, row, col);
    // Has to follow set_letter, which hides this mark.
    get_letter_descriptor(row, col)->disabled_mark->setVisible(true);
  }
}

bool AvailableLetters::press_letter(char32_t letter) {
  for (const auto* keys : {&first_row, &second_row})
    for (const ALetterDescr& key : *keys) {
      if (!is_available(key) || key.letter != std::u32string(1, letter)) continue;
      // The first match decides. Another key would fare no better, as what is left to test, the
      // pad being shown, touches and room in the strip, is common to all keys.
      if (!is_node_shown(key.button) || !is_touch_possible(key.row, key.col)) return false;
      platform::Rect box = key.button->getBoundingBox();
      platform::Vec2 centre = convertToWorldSpace({box.getMidX(), box.getMidY()});
      // The true below means that the tap was sent, not that the key received it.
      platform::Director::getInstance()->getEventDispatcher()->injectTap(centre, kKeyboardTouchId);
      return true;
    }
  return false;
}

std::vector<AvailableLetters::KeyState> AvailableLetters::get_key_states() const {
  std::vector<KeyState> states;
  for (const auto* keys : {&first_row, &second_row})
    for (const ALetterDescr& key : *keys)
      states.push_back({key.letter, key.fake, is_available(key), key.used_mark->isVisible(),
                        key.disabled_mark->isVisible()});
  return states;
}
