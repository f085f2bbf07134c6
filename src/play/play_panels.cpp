/*
 * Builds four panels of the play screen from pictures, labels and drawn shapes. Each static
 * factory passes its arguments through createAndInit to the matching init, which first fits the
 * panel to the given area with a fixed aspect and only then places children in fractions of the
 * panel, so the fitting has to stay ahead of them. An init that can't make a needed child returns
 * false. Button presses leave through the callbacks stored in the panels, which change no game
 * state themselves.
 */
#include "play/play_panels.h"

#include "base/registry.h"
#include "platform/base/create.h"
#include "platform/scene/draw_node.h"
#include "play/price_badge.h"
#include "text/localized_strings.h"
#include "ui/add_nodes.h"
#include "ui/buttons.h"
#include "ui/game_message_box.h"
#include "ui/localized_text.h"

using platform::Color4B;
using platform::Color4F;
using platform::Rect;

namespace {

const Color4B kBlue(91, 160, 213, 255);
constexpr unsigned kButtonSound = 1;

// The box every panel but the message desk stands on.
bool add_box(platform::Node* panel) {
  // The area covers the whole panel, so children added afterwards are placed over the box. False
  // means that the box could not be added.
  node_area area(panel, 0.5f, 0.5f, 1, 1);
  return add_node(panel, GameMessageBox::create(area, false, Color4F(kBlue)), ss_fit, area, true) != nullptr;
}

// A box (x, y, w, h) grown `times` about its centre.
ButtonListener::HitRect grown(float times) {
  // With times = 3, a box at x = 10 of width 20 gets extra = 1, so it starts at −10 and is 60
  // wide; its centre stays at 20.
  return [times](const Rect& r) {
    float extra = (times - 1) / 2;
    return Rect(r.origin.x - extra * r.size.width, r.origin.y - extra * r.size.height, times * r.size.width,
                times * r.size.height);
  };
}

// Returns false so that an init can log and fail in one statement.
bool missing(const char* panel) {
  game_log(std::string(panel) + ": a picture or the font is missing");
  return false;
}

}  // namespace

AddCrystallsDialog* AddCrystallsDialog::create_dialog(const node_area& area, Action on_close) {
  return platform::createAndInit<AddCrystallsDialog>(area, std::move(on_close));
}

bool AddCrystallsDialog::init(const node_area& area, Action close) {
  if (!platform::Node::init()) return false;
  setName("AddCrystallsDialog");
  on_close = std::move(close);
  fit_area_with_aspect(this, area, 0.8f);
  if (!add_box(this)) return missing("AddCrystallsDialog");
  auto* text = add_label(this, localized_utf8(GE_STR_GIFT_CRYSTALS), 1, Color4B::WHITE,
                         node_area(this, 0.5f, 0.26f, 0.8f, 0.1f), platform::TextAlignment::Center, 1);
  constexpr fraction_box crystal{0.5f, 0.65f, 0.28f, 0.3f};
  auto* crystal_sprite =
      add_sprite(this, "crystall-big.png", ss_fit, node_area(this, crystal.x, crystal.y, crystal.w, crystal.h), true);
  // Without the crystal picture no badge is tried, so the check of number below also covers a null
  // crystal_sprite before its name is set.
  number = crystal_sprite ? add_price_badge(this, crystal, {254, 184, 1}, "50") : nullptr;
  auto* close_button = add_sprite(this, "dlg_close_btn.png", ss_fit, node_area(this, 0.89f, 0.86f, 0.1f, 0.1f), true);
  if (!text || !number || !close_button) return missing("AddCrystallsDialog");
  text->setName("text");
  crystal_sprite->setName("crystal");
  close_button->setName("close_button");
  // The small picture gets a touch box three times as wide and high. The callback is tested first
  // because calling an empty std::function throws.
  make_one_state_increasing_button(
      close_button, [this] { if (on_close) on_close(); }, kButtonSound, false, {}, grown(3));
  return true;
}

AddTimeDescriptionDialog* AddTimeDescriptionDialog::create_dialog(const node_area& area, Action on_plus) {
  return platform::createAndInit<AddTimeDescriptionDialog>(area, std::move(on_plus));
}

bool AddTimeDescriptionDialog::init(const node_area& area, Action plus) {
  if (!platform::Node::init()) return false;
  setName("AddTimeDescriptionDialog");
  on_plus = std::move(plus);
  fit_area_with_aspect(this, area, 0.7f);
  if (!add_box(this)) return missing("AddTimeDescriptionDialog");
  // The button's area spans 0.7 to 0.9 of the panel's height and the text's 0.15 to 0.65, so they
  // don't overlap. The doubled touch box may still reach over the top of the text.
  auto* plus_button = add_sprite(this, "time_plus_btn.png", ss_fit, node_area(this, 0.5f, 0.8f, 1, 0.2f), true);
  auto* text = add_label(this, localized_utf8(GE_STR_ADD_TIME_HINT), 0, Color4B::WHITE,
                         node_area(this, 0.5f, 0.4f, 0.86f, 0.5f), platform::TextAlignment::Center, 3);
  if (!plus_button || !text) return missing("AddTimeDescriptionDialog");
  plus_button->setName("plus_button");
  text->setName("text");
  make_one_state_increasing_button(
      plus_button, [this] { if (on_plus) on_plus(); }, kButtonSound, false, {}, grown(2));
  return true;
}

RateHintDescrDialog* RateHintDescrDialog::create_dialog(const node_area& area) {
  return platform::createAndInit<RateHintDescrDialog>(area);
}

bool RateHintDescrDialog::init(const node_area& area) {
  if (!platform::Node::init()) return false;
  setName("RateHintDescrDialog");
  fit_area_with_aspect(this, area, 0.3f);
  if (!add_box(this)) return missing("RateHintDescrDialog");
  auto* text = add_label(this, localized_utf8(GE_STR_DISAGREE_ASSOCIATIONS), 0, Color4B::WHITE,
                         node_area(this, 0.5f, 0.5f, 0.96f, 0.23f), platform::TextAlignment::Center, 1);
  if (!text) return missing("RateHintDescrDialog");
  text->setName("text");
  return true;
}

TextMessageDesk* TextMessageDesk::create_dialog(const node_area& area) {
  return platform::createAndInit<TextMessageDesk>(area);
}

bool TextMessageDesk::init(const node_area& area) {
  if (!platform::Node::init()) return false;
  setName("TextMessageDesk");
  fit_area_with_aspect(this, area, 0.23f);
  auto* back = platform::DrawNode::create(1);
  if (!back) return false;
  back->setName("background");
  const platform::Size& size = getContentSize();
  // The white polygon fills the whole strip and the blue rectangle, drawn after it, covers the
  // middle three fifths. White bands of a fifth of the height remain above and below; in the other
  // order the blue would vanish.
  const platform::Vec2 corners[] = {{0, 0}, {size.width, 0}, {size.width, size.height}, {0, size.height}};
  back->drawPolygon(corners, 4, Color4F(Color4B::WHITE), 1, Color4F(Color4B::WHITE));
  back->drawSolidRect({0, 0.2f * size.height}, {size.width, 0.8f * size.height}, Color4F(kBlue));
  addChild(back);
  label = add_label(this, "", 0, Color4B::WHITE, node_area(this, 0.5f, 0.5f, 1, 0.3f),
                    platform::TextAlignment::Center, 1);
  if (!label) return missing("TextMessageDesk");
  label->setName("text");
  return true;
}

void TextMessageDesk::show(int message) { label->setString(message == msg_thank_you ? localized_utf8(GE_STR_THANK_YOU) : ""); }

// Only the text goes: the strip itself stays as visible as it was, since the node's visibility is
// not touched here.
void TextMessageDesk::hide() { label->setString(""); }
