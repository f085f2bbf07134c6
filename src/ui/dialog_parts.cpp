/*
 * Builds the pieces that the notice and the question have in common. Each function adds its nodes
 * to the dialog passed in and derives their places from that dialog's content size, so the dialog
 * must have its final size beforehand. The box goes in first, then the buttons, then the message,
 * whose place depends on the area given to the buttons.
 */
#include "ui/dialog_parts.h"

#include "base/registry.h"
#include "ui/add_nodes.h"
#include "ui/buttons.h"
#include "ui/localized_text.h"
#include "ui/rich_label.h"

namespace {

const platform::Color4B kBoxFill(91, 160, 213, 255);
constexpr float kButtonAspect = 0.32f;
constexpr float kButtonTextHeight = 0.7f;
constexpr float kMessageWidth = 0.92f;
constexpr float kMessageRise = 0.35f;  // of the free height, above the buttons
constexpr unsigned kPressedSound = 1;
constexpr int kButtonFont = 1;

// An area given in the parent's own coordinates.
node_area area_at(const platform::Node* parent, const platform::Vec2& centre, const platform::Size& size) {
  // The zero fractions are only a start: position and size are replaced below by values in the
  // parent's units, and just the centred anchor is kept.
  node_area area(parent, 0, 0, 0, 0, 0.5f, 0.5f);
  area.position = centre;
  area.size = size;
  return area;
}

}  // namespace

bool add_dialog_box(platform::Node* dialog, const std::string& icon, platform::Sprite** icon_sprite) {
  node_area whole(dialog, 0.5f, 0.5f, 1, 1, 0.5f, 0.5f);
  auto* box = add_node(dialog, GameMessageBox::create(whole, true, platform::Color4F(kBoxFill)), ss_fit, whole, true);
  if (!box) return false;
  platform::Rect band = box->get_top_rectangle();
  // band.origin is the centre of the band, not its corner, so it can serve directly as the icon's
  // centre.
  node_area icon_area = area_at(box, band.origin, {band.size.width, band.size.height / 2});
  platform::Sprite* sprite = add_sprite(box, icon, ss_fit, icon_area, true);
  if (sprite) sprite->setColor(platform::Color3B::WHITE);
  // Also written when no sprite was made, so the caller's pointer becomes null instead of keeping
  // an old value.
  if (icon_sprite) *icon_sprite = sprite;
  return true;
}

platform::DrawNode* add_dialog_button(platform::Node* dialog, const char* name, const node_area& area,
                                      const platform::Color4F& colour, unsigned text_id,
                                      std::function<void()> on_click) {
  auto* button = platform::DrawNode::create();
  if (!button) return nullptr;
  button->setName(name);
  // The size must be settled before the rectangle is drawn and the label placed, since both are
  // measured from the button's content size.
  fit_area_with_aspect(button, area, kButtonAspect);
  dialog->addChild(button);
  const platform::Size& size = button->getContentSize();
  button->drawSolidRect({0, 0}, {size.width, size.height}, colour);
  make_one_state_increasing_button(button, std::move(on_click), kPressedSound, false);
  add_label(button, localized_utf8(text_id), kButtonFont, platform::Color4B::WHITE,
            node_area(button, 0.5f, 0.5f, 1, kButtonTextHeight, 0.5f, 0.5f), platform::TextAlignment::Center, 1);
  return button;
}

void add_dialog_message(platform::Node* dialog, const text_items& items, const node_area& buttons_area,
                        unsigned lines) {
  const platform::Size& size = dialog->getContentSize();
  // Must match the 0.3 that GameMessageBox::get_top_rectangle uses for the band, or the message is
  // laid out for a band of another height.
  float band_height = node_area(dialog, 0.5f, 0.85f, 1, 0.3f).size.height;
  // In a dialog 100 wide and 70 high with buttons a quarter of its height, the band takes 21 and
  // the buttons 17.5, which leaves 31.5. The message's centre then lies 0.35 × 31.5, about 11,
  // above the top of the buttons.
  float free_height = size.height - band_height - buttons_area.size.height;
  float buttons_top = buttons_area.covered_rect().getMaxY();
  node_area message = area_at(dialog, {0.5f * size.width, buttons_top + kMessageRise * free_height},
                              {kMessageWidth * size.width, free_height});
  add_rich_label(dialog, items, platform::Color4B::WHITE, message, lines);
}
