#pragma once
// The framed box behind every dialog of the game: a filled rectangle, an
// optional band across its top 30 % in the colour of the player's design,
// and the glossy "yellow_border.png" frame, hue-shifted to the design.
//
// The box takes position, content size and anchor from its area; add it to
// its parent with add_node and ss_fit:
//
//   auto* box = GameMessageBox::create(area, true, platform::Color4F(platform::Color4B(91, 160, 213, 255)));
//   add_node(dialog, box, ss_fit, area, true);
#include "platform/base/color.h"
#include "platform/base/rect.h"
#include "platform/scene/node.h"
#include "ui/node_area.h"

class GameMessageBox : public platform::Node {
 public:
  // Autoreleased; nullptr when the set-up fails.
  static GameMessageBox* create(const node_area& area, bool with_band, const platform::Color4F& fill);

  // The band in the box's coordinates: origin at the band's centre, size
  // its full extent (the box's area (0.5, 0.85, 1, 0.3)).
  virtual platform::Rect get_top_rectangle();
  using platform::Node::init;
  virtual bool init(const node_area& area, bool with_band, const platform::Color4F& fill);
};
