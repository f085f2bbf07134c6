/*
 * Builds the rocket as a node of fixed shape with two sprites, and starts the flame's frame loop.
 * A missing picture makes init() fail, while a missing loop just leaves the flame still.
 */
#include "scenes/rocket.h"

#include "base/registry.h"
#include "platform/base/create.h"
#include "play/flame_loop.h"
#include "ui/add_nodes.h"

Rocket* Rocket::create_rocket(const node_area& area) { return platform::createAndInit<Rocket>(area); }

bool Rocket::init(const node_area& area) {
  if (!platform::Node::init()) return false;
  setName("Rocket");
  fit_area_with_aspect(this, area, kAspect);
  // The flame's box spans 0.105 to 0.395 of the height and the body's 0.2 to 1.0, so the two
  // overlap and the flame comes out from under the body.
  auto* flame = add_sprite(this, "flame_1.png", ss_fit, node_area(this, 0.5f, 0.25f, 0.34f, 0.29f), true);
  auto* body = add_sprite(this, "rocket.png", ss_fit, node_area(this, 0.5f, 0.6f, 1.0f, 0.8f), true);
  if (!flame || !body) {
    game_log("Rocket: a frame is missing");
    return false;
  }
  flame->setName("flame");
  body->setName("body");
  if (auto* loop = make_flame_loop()) flame->runAction(loop);
  return true;
}
