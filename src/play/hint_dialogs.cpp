/*
 * Builds the yes-or-no confirmation for a paid help and hands the answer to two callbacks. A
 * subclass gives its question, cost and name to the base constructor, and init then lays out the
 * whole dialog in one pass, logging and returning false if a piece cannot be made. After that the
 * code acts only on a tap, which runs the stored action; the crystals themselves are neither
 * checked nor taken here.
 */
#include "play/hint_dialogs.h"

#include <string>

#include "base/registry.h"
#include "platform/base/create.h"
#include "platform/scene/draw_node.h"
#include "play/play_texts.h"
#include "play/price_badge.h"
#include "ui/add_nodes.h"
#include "ui/buttons.h"
#include "ui/game_message_box.h"
#include "ui/localized_text.h"

using platform::Color4B;
using platform::Color4F;

namespace {

const Color4F kBoxFill(Color4B(91, 160, 213, 255));
const Color4F kYesFill(Color4B(0, 154, 119, 255));
const Color4F kNoFill(Color4B(166, 38, 101, 255));
// Shared by the crystal sprite and its price badge, so moving the crystal here moves both.
constexpr fraction_box kCrystal{0.5f, 0.45f, 0.28f, 0.3f};
constexpr float kButtonAspect = 0.32f;

// Passes on just the area and the two actions, so whatever differs between dialogs has to be set
// by the default constructor of Dialog.
template <class Dialog>
Dialog* make(const node_area& area, HintDialog::Action on_yes, HintDialog::Action on_no) {
  return platform::createAndInit<Dialog>(area, std::move(on_yes), std::move(on_no));
}

}  // namespace

bool HintDialog::init(const node_area& area, Action yes, Action no) {
  if (!platform::Node::init()) return false;
  setName(name);
  // Stored before the buttons are made, because each button keeps a pointer to one of these two
  // members.
  on_yes = std::move(yes);
  on_no = std::move(no);
  // Has to come before the children: their areas are fractions of this node's size.
  fit_area_with_aspect(this, area, kAspect);
  node_area box_area(this, 0.5f, 0.5f, 1, 1);
  auto* box = add_node(this, GameMessageBox::create(box_area, true, kBoxFill), ss_fit, box_area, true);
  auto* question_label = add_label(this, localized_utf8(question), 1, Color4B::WHITE,
                                   node_area(this, 0.5f, 0.89f, 1, 0.076f), platform::TextAlignment::Center, 1);
  auto* cost_label = add_label(this, play_text_with(GE_STR_COST_CRYSTALS, std::to_string(cost)), 1, Color4B::WHITE,
                               node_area(this, 0.5f, 0.78f, 0.9f, 0.048f), platform::TextAlignment::Center, 1);
  auto* crystal = add_sprite(this, "crystall-big.png", ss_fit,
                             node_area(this, kCrystal.x, kCrystal.y, kCrystal.w, kCrystal.h), true);
  // The chain stops at the first failure, so a button is built only when everything before it
  // exists. The badge gets the same cost as the cost line.
  if (!box || !question_label || !cost_label || !crystal ||
      !add_price_badge(this, kCrystal, {137, 3, 0}, std::to_string(cost)) ||
      !make_button(0.7f, kYesFill, GE_STR_YES, "yes", &on_yes) || !make_button(0.3f, kNoFill, GE_STR_NO, "no", &on_no)) {
    game_log(std::string(name) + ": a picture or the font is missing");
    return false;
  }
  question_label->setName("question");
  cost_label->setName("cost");
  crystal->setName("crystal");
  return true;
}

bool HintDialog::make_button(float x, const Color4F& fill, ge_localized_strings text, const char* button_name,
                             const Action* action) {
  auto* button = platform::DrawNode::create();
  if (!button) return false;
  fit_area_with_aspect(button, node_area(this, x, 0.14f, 0.35f, 0.25f), kButtonAspect);
  const platform::Size& size = button->getContentSize();
  button->drawSolidRect({0, 0}, {size.width, size.height}, fill);
  button->setName(button_name);
  addChild(button);
  auto* label = add_label(button, localized_utf8(text), 1, Color4B::WHITE, node_area(button, 0.5f, 0.5f, 1, 0.7f),
                          platform::TextAlignment::Center, 1);
  if (!label) return false;
  label->setName(std::string(button_name) + "_label");
  // The button reads the action through its member's address at tap time. The test matters because
  // calling an empty std::function throws.
  return make_one_state_increasing_button(
             button, [action] { if (*action) (*action)(); }, kButtonSound, false) != nullptr;
}

OpenLetterDialog* OpenLetterDialog::create_dialog(const node_area& area, Action on_yes, Action on_no) {
  return make<OpenLetterDialog>(area, std::move(on_yes), std::move(on_no));
}

SkipWordDialog* SkipWordDialog::create_dialog(const node_area& area, Action on_yes, Action on_no) {
  return make<SkipWordDialog>(area, std::move(on_yes), std::move(on_no));
}

RemoveUnusedDialog* RemoveUnusedDialog::create_dialog(const node_area& area, Action on_yes, Action on_no) {
  return make<RemoveUnusedDialog>(area, std::move(on_yes), std::move(on_no));
}
