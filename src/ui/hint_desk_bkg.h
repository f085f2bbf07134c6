#pragma once
// The translucent panel behind the hint desk and the rate dialogs: a filled
// rectangle in the panel colour (its alpha included) inside the glowing
// "task_panel.png" frame tinted with the colour's RGB. The frame reaches 5 %
// beyond the panel on every side.
//
//   add_node(desk, HintDeskBkg::create_hint_desk(area, {0, 211, 239, 95}), ss_fit, area, true);
#include "platform/base/color.h"
#include "platform/scene/node.h"
#include "ui/node_area.h"

class HintDeskBkg : public platform::Node {
 public:
  // Autoreleased; null (logged) when the frame picture is missing.
  static HintDeskBkg* create_hint_desk(const node_area& area, const platform::Color4B& colour);
  using platform::Node::init;
  // Position, size and anchor from the area.
  virtual bool init(const node_area& area, const platform::Color4B& colour);
};
