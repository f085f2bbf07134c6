/*
 * Builds a badge from two circles and a number, placed over a picture by fractions of their common
 * parent.
 */
#include "play/price_badge.h"

#include "ui/add_nodes.h"
#include "ui/label_fit.h"
#include "ui/node_area.h"

platform::Label* add_price_badge(platform::Node* parent, const fraction_box& crystal, const platform::Color3B& inner,
                                 const std::string& text) {
  // For the box {0.5, 0.45, 0.28, 0.3} the centre comes to (0.626, 0.585) and the size to 0.1456
  // by 0.156.
  float x = crystal.x + 0.45f * crystal.w;
  float y = crystal.y + 0.45f * crystal.h;
  float w = 0.52f * crystal.w;
  float h = 0.52f * crystal.h;
  auto* outer_circle = add_sprite(parent, "letter_circle.png", ss_fit, node_area(parent, x, y, w, h), true);
  auto* inner_circle =
      add_sprite(parent, "letter_circle.png", ss_fit, node_area(parent, x, y, 0.9f * w, 0.9f * h), true);
  // Both circles are tested before either is touched.
  if (!outer_circle || !inner_circle) return nullptr;
  outer_circle->setName("badge");
  inner_circle->setName("badge_inner");
  inner_circle->setColor(inner);
  float label_h = 0.6f * 0.9f * h;
  auto* label = add_label(parent, text, 1, platform::Color4B::WHITE,
                          node_area(parent, x, y - 0.05f * label_h, 0.6f * 0.9f * w, label_h),
                          platform::TextAlignment::Center, 1);
  if (!label) return nullptr;
  label->setName("price");
  // The label's width limit is a length, not a fraction, hence the factor of the parent's width.
  set_label_line(label, text, label->getScale(), 0.6f * 0.9f * w * parent->getContentSize().width);
  return label;
}
