/*
 * Shows a word's four hints, the level badge and four help buttons, and lets the player open hints
 * or, in rate mode, mark bad ones. The state lives in the nodes: open_plate's visibility says
 * whether a row is open and bad_mark's whether it is marked, and the tap test, crystal counting
 * and rating read it from there. In play a tap goes to the engine, whose answer sets the row;
 * update_with_game refreshes all rows from the engine. The scales and opacity measured in init are
 * what later resets return to.
 */
#include "play/hint_desk.h"

#include <algorithm>

#include "base/registry.h"
#include "game/game_engine.h"
#include "game/presents_kind.h"
#include "platform/actions/action_instant.h"
#include "platform/actions/delay_time.h"
#include "platform/actions/fade_actions.h"
#include "platform/actions/move_actions.h"
#include "platform/actions/repeat.h"
#include "platform/actions/scale_actions.h"
#include "platform/actions/sequence.h"
#include "platform/actions/spawn.h"
#include "platform/base/create.h"
#include "play/play_effects.h"
#include "text/game_string_manager.h"
#include "ui/add_nodes.h"
#include "ui/buttons.h"
#include "ui/custom_actions.h"
#include "ui/hint_desk_bkg.h"
#include "ui/label_fit.h"
#include "ui/message_box_colours.h"
#include "ui/to_utf8.h"

using platform::Color4B;
using platform::Node;
using platform::Vec2;

namespace {

constexpr Color4B kPanel(0, 211, 239, 95);
constexpr Color4B kDarkPanel(74, 74, 72, 95);
constexpr platform::Color3B kOpenPlate(58, 58, 56);
// The centres are 0.15 apart and the rows 0.142 high, which leaves a gap of 0.008 between plates.
constexpr float kRowY[HintDesk::kRows] = {0.8f, 0.65f, 0.5f, 0.35f};
struct HintButton {
  const char* name;
  const char* sign;
  float sign_x, sign_w;  // the sign's area on the button: (x, 0.5, w, 0.7)
};
// The order has to match the actions array in init, which pairs button k with action k.
constexpr HintButton kButtons[4] = {
    {"open_letter_button", "btn_open_letter_sign.png", 0.5f, 0.7f},
    {"remove_letters_button", "btn_remove_letters_sign.png", 0.5f, 0.7f},
    {"skip_word_button", "btn_skip_word_sign.png", 0.54f, 0.6f},
    {"video_button", "dlg_shop_lenta.png", 0.5f, 0.6f},
};
constexpr float kBadHue = 2.9f;
constexpr float kBadCoeff = 0.5f;
constexpr float kTextWidth = 0.86f;  // of the plate: clear of its rounded ends and the pointer
constexpr float kFlightSeconds = 0.6f;

// Up and down by a tenth of the row's height, forever.
void bob(Node* pointer, float row_height) {
  // The two targets are absolute and computed from the present position, so the pointer must be in
  // place first; moving it later would not shift the bobbing. One round takes a second and covers
  // 0.2 of the row's height.
  Vec2 at = pointer->getPosition();
  pointer->runAction(platform::RepeatForever::create(
      platform::Sequence::create(platform::MoveTo::create(0.5f, {at.x, at.y + 0.1f * row_height}),
                                 platform::MoveTo::create(0.5f, {at.x, at.y - 0.1f * row_height}))));
}

// dx and dy are shares of the row's size, counted from its centre. With dx = 0.48 and a width of
// 0.16 the area runs from 0.40 to 0.56, across the plate's right end, which lies at 0.5.
node_area pointer_area(const node_area& row, float dx, float dy) {
  node_area area = row;
  area.position = {row.position.x + dx * row.size.width, row.position.y + dy * row.size.height};
  area.size = {0.16f * row.size.width, row.size.height};
  area.anchor = {0.5f, 0.5f};
  return area;
}

}  // namespace

// The same colours as the letters in the pad's kDesigns table, so a change there needs one here to
// keep signs and letters alike. Designs above 4 take the last colour.
platform::Color3B hint_sign_colour(unsigned design) {
  static constexpr platform::Color3B kSigns[] = {
      {243, 159, 248}, {0, 51, 84}, {0, 51, 84}, {138, 239, 248}, {56, 55, 53}};
  return kSigns[std::min(design, 4u)];
}

HintDesk* HintDesk::create_hint_desk(const node_area& area, Action on_open_letter, Action on_remove_unused,
                                     Action on_skip_word, Test hints_allowed, Action on_watch_video) {
  return platform::createAndInit<HintDesk>(area, std::move(on_open_letter), std::move(on_remove_unused),
                                           std::move(on_skip_word), std::move(hints_allowed),
                                           std::move(on_watch_video));
}

bool HintDesk::init(const node_area& area, Action open_letter_, Action remove_unused_, Action skip_word_,
                    Test hints_allowed_, Action watch_video_) {
  if (!Node::init()) return false;
  setName("HintDesk");
  // Comes first because the areas below are fractions of the fitted size.
  fit_area_with_aspect(this, area, kAspect);
  on_open_letter = std::move(open_letter_);
  on_remove_unused = std::move(remove_unused_);
  on_skip_word = std::move(skip_word_);
  hints_allowed = std::move(hints_allowed_);
  on_watch_video = std::move(watch_video_);
  Color4B panel = is_present_switched_on(pk_black_ramka) ? kDarkPanel : kPanel;
  node_area whole(this, 0.5f, 0.5f, 1, 1);
  auto* background = add_node(this, HintDeskBkg::create_hint_desk(whole, panel), ss_fit, whole, true);
  int font = 0;
  float text_height = 0.62f;
  // If both font presents are switched on, pk_font_mark wins. Each font brings its own text
  // height.
  if (is_present_switched_on(pk_font_mark)) {
    font = 3;
    text_height = 0.54f;
  } else if (is_present_switched_on(pk_font_intro)) {
    font = 1;
    text_height = 0.58f;
  }
  if (!background || !make_level_badge(panel)) {
    game_log("HintDesk: the panel or the level badge is missing");
    return false;
  }
  background->setName("HintDeskBkg");
  for (unsigned i = 0; i < kRows; ++i)
    if (!make_row(i, font, text_height, panel)) {
      game_log("HintDesk: row " + std::to_string(i) + " could not be made");
      return false;
    }
  // Points at the members, not at the parameters, which have been moved from and end with this
  // call. The buttons keep these pointers and look at the action when they are pressed.
  Action* actions[4] = {&on_open_letter, &on_remove_unused, &on_skip_word, &on_watch_video};
  for (unsigned k = 0; k < 4; ++k)
    if (!make_button(k, actions[k])) {
      game_log("HintDesk: hint button " + std::to_string(k + 1) + " could not be made");
      return false;
    }
  // The rows are equally large, so row 0 stands for all of them. This must happen before an
  // animation changes a crystal, since the values are used to undo such changes.
  grey_crystal_scale = rows[0].grey_crystal->getScale();
  crystal_scale = rows[0].crystal->getScale();
  crystal_opacity = rows[0].crystal->getOpacity();
  return true;
}

// The two labels are children of the badge and placed in fractions of it, so the badge has to
// exist first.
bool HintDesk::make_level_badge(const Color4B& panel) {
  level_badge = add_sprite(this, "levels_bkg.png", ss_fit, node_area(this, 0.5f, 0.98f, 0.42f, 0.16f), true);
  if (!level_badge) return false;
  level_badge->setName("level_badge");
  level_badge->setColor(panel.rgb());
  GameStringManager* strings = get_string_manager();
  // The word is fetched once, in the locale current at this moment; without a string manager the
  // English word is used.
  std::string level = strings ? to_utf8(strings->get_localized_string(GE_STR_LEVEL, ge_cur_locale)) : "LEVEL";
  level_text = add_label(level_badge, level, 1, Color4B::WHITE, node_area(level_badge, 0.4f, 0.58f, 1, 0.38f),
                         platform::TextAlignment::Center, 1);
  level_number = add_label(level_badge, "", 1, Color4B::WHITE, node_area(level_badge, 0.835f, 0.59f, 0.5f, 0.4f),
                           platform::TextAlignment::Center, 1);
  if (!level_text || !level_number) return false;
  level_text->setName("level_text");
  level_number->setName("level_number");
  // Kept as the full size from which set_level_number shrinks long numbers.
  level_number_scale = level_number->getScale();
  return true;
}

// Fills rows[i] with nodes that share one area. The order of creation is the drawing order:
// plates, then the bad mark over them, then the text, the crystals and the pointers.
bool HintDesk::make_row(unsigned i, int font, float text_height, const Color4B& panel) {
  Row& row = rows[i];
  row.area = node_area(this, 0.504f, kRowY[i], 0.88f, 0.142f);
  std::string name = "row_" + std::to_string(i);
  // Row 0 swaps the two values between its closed and open plates. The bad mark takes the open
  // plate's value because it is shown on top of that plate.
  float first = i == 0 ? 0.33f : 0.0f, others = i == 0 ? 0.0f : 0.33f;
  row.closed_plate = add_nine_patch(this, "blue_square.png", ss_stretch, row.area, i != 0, first, 0);
  row.open_plate = add_nine_patch(this, "blue_square.png", ss_stretch, row.area, i == 0, others, 0);
  row.bad_mark = add_nine_patch<NinePatchWithHue>(this, "blue_square.png", ss_stretch, row.area, false, others, 0);
  node_area text_area = row.area;
  text_area.size.height *= text_height;
  row.label = add_label(this, "", font, Color4B::WHITE, text_area, platform::TextAlignment::Center, 1);
  node_area crystal_area = row.area;
  crystal_area.size.height *= 0.6f;
  // The grey crystal lies exactly under the coloured one and comes into view when that one flies
  // off.
  row.grey_crystal = add_sprite(this, "crystal_off.png", ss_fit, crystal_area, true);
  row.crystal = add_sprite(this, "crystall-big.png", ss_fit, crystal_area, true);
  row.right_pointer = add_sprite(this, "green_finger.png", ss_fit, pointer_area(row.area, 0.48f, 0.16f), false);
  row.left_pointer = add_hue_sprite(this, "green_finger.png", pointer_area(row.area, -0.48f, -0.07f), false);
  if (!row.closed_plate || !row.open_plate || !row.bad_mark || !row.label || !row.grey_crystal || !row.crystal ||
      !row.right_pointer || !row.left_pointer)
    return false;
  row.closed_plate->setName(name);
  row.open_plate->setName(name + "_open");
  row.bad_mark->setName(name + "_bad");
  row.label->setName(name + "_text");
  row.grey_crystal->setName(name + "_crystal_off");
  row.crystal->setName(name + "_crystal");
  row.right_pointer->setName(name + "_right");
  row.left_pointer->setName(name + "_left");
  row.closed_plate->setColor(panel.rgb());
  row.open_plate->setColor(kOpenPlate);
  row.bad_mark->hue = kBadHue;
  row.bad_mark->coeff = kBadCoeff;
  row.bad_mark->updateColorMatrix();
  row.label->setVisible(false);
  // Taken before a text is fitted, so that show_row_text can start from full size each time.
  row_text_scale[i] = row.label->getScale();
  row.left_pointer->hue = kBadHue;
  row.left_pointer->coeff = 1.0f;
  row.left_pointer->updateColorMatrix();
  // The same finger picture serves both sides; half a turn makes the left one point the other way.
  row.left_pointer->setRotation(180);
  bob(row.right_pointer, row.area.size.height);
  bob(row.left_pointer, row.area.size.height);
  // The button flips the plates before row_tapped runs, so row_tapped has to settle what the row
  // finally shows.
  make_two_state_button(
      row.closed_plate, row.open_plate, [this, i] { row_tapped(i); }, kRowSound, true,
      [this, i] { return is_row_tappable(i); });
  return true;
}

// Button k is centred at 0.2 × (k + 1) of the width: 0.2, 0.4, 0.6 and 0.8. action must outlive
// the button, as the pointer itself is captured.
bool HintDesk::make_button(unsigned k, const Action* action) {
  const HintButton& kind = kButtons[k];
  SpriteWithHue* button = add_hue_sprite(this, "btn_bkg.png", node_area(this, 0.2f * float(k + 1), 0.184f, 0.12f, 0.14f), true);
  if (!button) return false;
  button->setName(kind.name);
  set_design_tint(button, current_design());
  platform::Sprite* sign = add_sprite(button, kind.sign, ss_fit, node_area(button, kind.sign_x, 0.5f, kind.sign_w, 0.7f), true);
  if (!sign) return false;
  sign->setName(std::string(kind.name) + "_sign");
  sign->setColor(hint_sign_colour(current_design()));
  buttons[k] = button;
  // The test refuses an empty action, which is why the tap callback can call it without looking. A
  // desk given no hints_allowed refuses all four buttons.
  make_one_state_increasing_button(
      button, [action] { (*action)(); }, kButtonSound, true,
      [this, action] { return *action && hints_allowed && hints_allowed(); }, widened(0.4f, 0.5f, 2, 1.5f));
  return true;
}

// The two modes are opposites: rating accepts open rows, while play accepts closed ones and asks
// hints_allowed too. Row 0 is left out in play because it is open from the start.
bool HintDesk::is_row_tappable(unsigned i) {
  bool open = rows[i].open_plate->isVisible();
  if (rate_mode) return open;
  return i != 0 && !open && hints_allowed && hints_allowed();
}

void HintDesk::row_tapped(unsigned i) {
  Row& row = rows[i];
  if (!rate_mode) {
    // The plates were already flipped by the button; open_hint sets them again from the engine's
    // status.
    open_hint(i);
    return;
  }
  row.open_plate->setVisible(true);  // the two-state button hid it
  // A second tap takes the mark back. The pointers follow it: left for a bad hint, right for one
  // that is not marked.
  bool marked = !row.bad_mark->isVisible();
  row.bad_mark->setVisible(marked);
  row.left_pointer->setVisible(marked);
  row.right_pointer->setVisible(!marked);
}

void HintDesk::set_black_color() { level_badge->setColor(platform::Color3B::BLACK); }

void HintDesk::set_level_number(int n) {
  level_number->setString(std::to_string(n));
  // Longer numbers shrink to fit the badge: 42 keeps its full size, 150 gets 0.7 of it and 1000
  // gets 0.4. The factor applies to the stored scale, so repeated calls do not add up.
  float factor = n >= 1000 ? 0.4f : n >= 100 ? 0.7f : 1.0f;
  level_number->setScale(level_number_scale * factor);
}

void HintDesk::update_with_game() {
  GameEngine* engine = get_game_engine();
  // Without an engine the desk keeps what it shows.
  if (!engine) return;
  // The number shown is one above the score: a score of 11 reads 12.
  set_level_number(engine->get_score() + 1);
  unsigned status = engine->get_hints_status();
  std::u32string texts[kRows];
  bool open[kRows];
  for (unsigned i = 0; i < kRows; ++i) {
    texts[i] = engine->get_hint_value(i);
    // Row 0 counts as open whatever the status says.
    open[i] = i == 0 || GameEngine::is_hint_shown(status, i);
  }
  update_with_hints(texts[0], open[0], texts[1], open[1], texts[2], open[2], texts[3], open[3]);
}

void HintDesk::update_with_hints(const std::u32string& text0, bool open0, const std::u32string& text1, bool open1,
                                 const std::u32string& text2, bool open2, const std::u32string& text3, bool open3) {
  const std::u32string* texts[kRows] = {&text0, &text1, &text2, &text3};
  const bool open[kRows] = {open0, open1, open2, open3};
  for (unsigned i = 0; i < kRows; ++i) {
    show_row_text(i, *texts[i]);
    set_hint_visible_state(i, open[i]);
  }
}

// Fits the text from the row's original scale, so a long hint does not leave the next one small.
// It does not decide whether the text is visible.
void HintDesk::show_row_text(unsigned i, const std::u32string& text) {
  set_label_line(rows[i].label, to_utf8(text.c_str()), row_text_scale[i], kTextWidth * rows[i].area.size.width);
}

void HintDesk::set_hint_visible_state(unsigned i, bool open) {
  if (i >= kRows) return;
  Row& row = rows[i];
  update_hint_visible_state(i, open, row.label, row.grey_crystal, row.crystal, row.closed_plate, row.open_plate,
                            row.area);
}

// Brings a row to a plain open or closed look, whatever an earlier count left behind. Bad marks
// and pointers are not touched; set_rate_mode looks after those.
void HintDesk::update_hint_visible_state(unsigned, bool open, platform::Label* label, Node* grey_crystal,
                                         Node* crystal, Node* closed_plate, Node* open_plate, const node_area& area) {
  label->setVisible(open);
  // Stopped before the resets below, or a flight still running would go on moving and fading the
  // crystal and hide it at the end.
  crystal->stopAllActions();
  for (Node* gem : {grey_crystal, crystal}) {
    gem->setVisible(!open);
    gem->setPosition(area.position);
  }
  grey_crystal->setColor(platform::Color3B::WHITE);
  // The closed plate is shown in both states, with the open plate above it, so open_plate alone
  // tells whether the row is open.
  closed_plate->setVisible(true);
  open_plate->setVisible(open);
  grey_crystal->setScale(grey_crystal_scale);
  crystal->setScale(crystal_scale);
  crystal->setOpacity(crystal_opacity);
}

void HintDesk::open_hint(unsigned i) {
  // Rows 1 to 3 only, since row 0 has nothing to open.
  if (i < 1 || i >= kRows) return;
  GameEngine* engine = get_game_engine();
  if (!engine) return;
  engine->openHint(static_cast<int>(i));
  // Reads the status back instead of assuming success: if the engine did not open the hint, the
  // row returns to its closed look.
  set_hint_visible_state(i, GameEngine::is_hint_shown(engine->get_hints_status(), i));
}

// Kinds 2, 3 and 4 stand for rows 1, 2 and 3. True means that the row was still closed and its
// crystal is on its way; an open row or another kind gives false.
bool HintDesk::count_crystall(int kind) {
  if (kind < 2 || kind > 4) return false;
  Row& row = rows[static_cast<unsigned>(kind - 1)];
  return count_crystall(row.open_plate, row.grey_crystal, row.crystal, kind);
}

bool HintDesk::count_crystall(Node* open_plate, Node*, Node* crystal, int) {
  if (open_plate->isVisible()) return false;
  crystal->setVisible(true);
  // The callbacks work on copies and on a reference to the crystal, so they need nothing from the
  // desk when they run.
  platform::RefPtr<Node> gem = crystal;
  // The stored scale is used because the crystal's own may be in the middle of an animation.
  float base_scale = crystal_scale;
  std::uint8_t base_opacity = crystal_opacity;
  Vec2 target = crystal_target;
  // The whole run lasts 0.9 s: 0.1 growing to 1.2 times the size, 0.1 waiting, 0.1 shrinking back
  // and 0.6 flying. The crystal ends hidden, small and transparent at the target;
  // update_hint_visible_state is what brings it back to its row.
  crystal->runAction(platform::Sequence::create(
      platform::CallFunc::create([] { play_effect(kCrystalSound); }),
      platform::ScaleTo::create(0.1f, 1.2f * base_scale), platform::DelayTime::create(0.1f),
      platform::ScaleTo::create(0.1f, base_scale), platform::CallFunc::create([gem, base_scale, base_opacity] {
        gem->setScale(base_scale);
        gem->setOpacity(base_opacity);
      }),
      platform::Spawn::create(platform::ScaleTo::create(kFlightSeconds, 0.2f), platform::FadeOut::create(kFlightSeconds),
                              MoveToBySin::create(kFlightSeconds, target, 0.1f)),
      // The sine's sideways term leaves it beside the counter; it lands on it.
      platform::CallFunc::create([gem, target] { gem->setPosition(target); }), platform::Hide::create()));
  return true;
}

// The crystals are children of the desk, so the target is kept in the desk's coordinates. It is
// converted once: call this before count_crystall, and again if the desk has moved.
void HintDesk::set_crystall_target_origin(const Vec2& world_point) { crystal_target = convertToNodeSpace(world_point); }

// Expects the rows to show their final open or closed state already, because it picks the pointers
// by open_plate. Rows opened later get theirs when this is called again.
void HintDesk::set_rate_mode(bool on) {
  rate_mode = on;
  for (Row& row : rows) {
    // Leaving the mode clears the marks, so get_bad_hints has to be read first. The crystals
    // hidden for rating stay hidden until the rows are updated.
    if (!on) {
      row.bad_mark->setVisible(false);
      row.left_pointer->setVisible(false);
      row.right_pointer->setVisible(false);
      continue;
    }
    // Calling this again with true keeps earlier marks, as the pointers are derived from bad_mark.
    if (row.open_plate->isVisible()) {
      row.right_pointer->setVisible(!row.bad_mark->isVisible());
      row.left_pointer->setVisible(row.bad_mark->isVisible());
      row.grey_crystal->setVisible(false);
      row.crystal->setVisible(false);
    } else {
      row.grey_crystal->setVisible(true);
      // A closed row keeps just its grey crystal. The coloured one may still be in flight, so it
      // is stopped before its size and opacity are restored.
      row.crystal->stopAllActions();
      row.crystal->setVisible(false);
      row.crystal->setScale(crystal_scale);
      row.crystal->setOpacity(crystal_opacity);
    }
  }
}

// Returns the texts as the labels show them, from the top row down; the list is empty when nothing
// is marked.
std::vector<std::string> HintDesk::get_bad_hints() {
  std::vector<std::string> texts;
  for (const Row& row : rows)
    if (row.bad_mark->isVisible()) texts.push_back(row.label->getString());
  return texts;
}
