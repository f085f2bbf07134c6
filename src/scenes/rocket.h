#pragma once
// The main menu's rocket: a body over a flickering flame, shaped 3 : 1
// (height : width) inside the area it is given. It does nothing itself; the
// menu makes it the button that opens the bonus screen.
//
//   auto* rocket = Rocket::create_rocket(area);
//   add_node(menu, rocket, ss_fit, area, true);
//
// Names for the driver: "Rocket", its children "flame" and "body". The
// flame's frame loop is the only action; it runs for the node's life.
#include "platform/scene/node.h"
#include "ui/node_area.h"

class Rocket : public platform::Node {
 public:
  static constexpr float kAspect = 3.0f;

  // Autoreleased; null (logged) when a frame is missing.
  static Rocket* create_rocket(const node_area& area);

  using platform::Node::init;
  virtual bool init(const node_area& area);
};
