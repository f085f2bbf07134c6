/*
 * Assembles the saucer from sprites laid out in fractions of its own box and plays its two
 * sequences. A part whose picture is missing stays a null pointer, so later steps test each one
 * before use. Landing and cap opening each start actions on the parts and a timer of the same
 * length on this node, whose handler makes the final change. They touch different parts, and
 * neither waits for the other.
 */
#include "play/ufo.h"

#include <string>
#include <vector>

#include "base/registry.h"
#include "play/flame_loop.h"
#include "platform/actions/move_actions.h"
#include "platform/actions/repeat.h"
#include "platform/actions/rotate_actions.h"
#include "platform/actions/scale_actions.h"
#include "platform/actions/spawn.h"
#include "platform/base/create.h"
#include "platform/resources/sprite_frame_cache.h"
#include "ui/add_nodes.h"

namespace {

constexpr float kFootTurn = 20;
constexpr float kLandingTurn = 14;

}  // namespace

Ufo* Ufo::create_ufo(const node_area& area) { return platform::createAndInit<Ufo>(area); }

platform::Sprite* Ufo::part(const char* frame, const char* name, float x, float y, float w, float h, float ax,
                            float ay) {
  platform::Sprite* sprite = add_sprite(this, frame, ss_fit, node_area(this, x, y, w, h, ax, ay), true);
  if (!sprite) {
    game_log(std::string("Ufo: no frame ") + frame + ", drawn without it");
    return nullptr;
  }
  sprite->setName(name);
  return sprite;
}

bool Ufo::init(const node_area& area) {
  if (!platform::Node::init()) return false;
  setName("Ufo");
  // Comes before the parts, whose areas are measured against this node.
  fit_area_with_aspect(this, area, kAspect);
  right_foot = part("ufo_foot.png", "right_foot", 0.63f, 0.5f, 0.18f, 0.4f, 0, 1);
  left_foot = part("ufo_foot.png", "left_foot", 0.37f, 0.5f, 0.18f, 0.4f, 1, 1);
  for (platform::Sprite* foot : {right_foot, left_foot}) {
    if (!foot) continue;
    foot->setVisible(false);
    // The feet start splayed by 20° either way; landing turns each back by 14°, which leaves 6°.
    foot->setRotation(foot == right_foot ? kFootTurn : -kFootTurn);
  }
  if (left_foot) left_foot->setFlippedX(true);
  flame = part("flame_1.png", "flame", 0.5f, 0.26f, 0.1f, 0.31f, 0.5f, 1);
  if (flame) {
    if (platform::Action* flicker = make_flame_loop()) flame->runAction(flicker);
  }
  body = part("ufo.png", "body", 0.5f, 0.5f, 1.0f, 0.5f);
  pilot = part("ufo_pilot.png", "pilot", 0.5f, 0.7f, 0.21f, 0.36f);
  cap = part("ufo_cap.png", "cap", 0.79f, 0.57f, 0.6f, 0.56f);
  if (cap) {
    // Turns about its lower right corner, which the area's centre becomes.
    cap->setAnchorPoint({1, 0});
  }
  return true;
}

void Ufo::start_landing(float duration) {
  for (platform::Sprite* foot : {right_foot, left_foot}) {
    if (!foot) continue;
    foot->setVisible(true);
    // Both feet use the right foot's height when it exists, so they drop equally: a height of 100
    // gives 24.
    float drop = 0.24f * (right_foot ? right_foot->getContentSize().height : foot->getContentSize().height);
    foot->runAction(platform::Spawn::create(platform::RotateBy::create(duration, foot == right_foot ? -kLandingTurn : kLandingTurn),
                                            platform::MoveBy::create(duration, {0, -drop})));
  }
  if (flame) flame->runAction(platform::ScaleBy::create(duration, 0.01f));
  scheduleOnce([this](float dt) { finish_landing(dt); }, duration, "finish_landing");
}

void Ufo::finish_landing(float) {
  if (flame) flame->setVisible(false);
}

void Ufo::open_cap() {
  // The timer is set even without a cap, so the pilot still grows.
  if (cap) cap->runAction(platform::RotateBy::create(kCapSeconds, 90));
  scheduleOnce([this](float dt) { increase_alien(dt); }, kCapSeconds, "increase_alien");
}

void Ufo::increase_alien(float) {
  if (!pilot) return;
  // Relative to the fitted scale, so each further call would double the pilot again.
  pilot->setScale(2 * pilot->getScale());
  pilot->setPositionY(pilot->getPositionY() + 0.145f * pilot->getContentSize().height);
}
