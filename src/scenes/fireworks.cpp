/*
 * Runs single bursts of coloured fireworks. init fits three hidden pictures into a square and
 * remembers the scale each got; show_fireworks then picks a hue and a picture and passes them to
 * show_firework, which resets the picture and runs its whole life as one action sequence. Whether
 * a launcher is idle is read from the running actions, with no flag to keep in step.
 * chance_integer, used here and by the final screen, draws whole numbers with both ends included.
 */
#include "scenes/fireworks.h"

#include <algorithm>
#include <string>

#include "base/chance.h"
#include "base/registry.h"
#include "platform/actions/action_instant.h"
#include "platform/actions/fade_actions.h"
#include "platform/actions/move_actions.h"
#include "platform/actions/scale_actions.h"
#include "platform/actions/sequence.h"
#include "platform/actions/spawn.h"
#include "platform/base/create.h"
#include "ui/add_nodes.h"

namespace {

const char* const kFrames[Fireworks::kBursts] = {"fireworks2.png", "fireworks3.png", "fireworks4.png"};

// Hues turned from the orange of the pictures: towards yellow-green,
// green, magenta or yellow.
float random_hue() {
  // Draws 0 to 3, so the four cases are equally likely and the default is the 3.
  switch (chance_integer(3)) {
    case 0:
      return chance_between(0, 1);
    case 1:
      return 2.0f;
    case 2:
      return chance_between(4, 5);
    default:
      return chance_between(6, 7);
  }
}

}  // namespace

// Scales the draw to n + 1 equal parts and cuts off the fraction: with n = 3, a draw of 0.74 gives
// 2.96 and so 2. The limit catches a draw of 1, which would give n + 1. Zero or less returns 0
// without using up a draw.
int chance_integer(int n) {
  if (n <= 0) return 0;
  return std::min(n, static_cast<int>(chance_uniform() * float(n + 1)));
}

Fireworks* Fireworks::create_fireworks(const node_area& area) { return platform::createAndInit<Fireworks>(area); }

bool Fireworks::init(const node_area& area) {
  if (!platform::Node::init()) return false;
  setName("Fireworks");
  fit_area_with_aspect(this, area, 1.0f);
  for (unsigned i = 0; i < kBursts; ++i) {
    areas[i] = node_area(this, 0.5f, 0.25f, 1.0f, 1.0f);
    sprites[i] = add_hue_sprite(this, kFrames[i], areas[i], false);
    if (!sprites[i]) {
      game_log(std::string("Fireworks: no frame ") + kFrames[i]);
      return false;
    }
    sprites[i]->setName("burst_" + std::to_string(i));
    // The scale that fits the area, kept because every burst leaves its picture at another one.
    base_scales[i] = sprites[i]->getScale();
  }
  // One rise for all three pictures, measured on the last.
  rise = kRiseShare * sprites[kBursts - 1]->getContentSize().height;
  return true;
}

void Fireworks::show_fireworks() {
  setVisible(true);
  for (SpriteWithHue* sprite : sprites) sprite->setVisible(false);
  // The order of draws is hue, picture, size; tests that script the chance source depend on it.
  float hue = random_hue();
  unsigned i = static_cast<unsigned>(chance_integer(kBursts - 1));
  show_firework(sprites[i], base_scales[i], areas[i], hue);
}

bool Fireworks::has_running_actions() {
  return std::any_of(sprites.begin(), sprites.end(),
                     [](SpriteWithHue* sprite) { return sprite->getNumberOfRunningActions() > 0; });
}

void Fireworks::show_firework(SpriteWithHue* sprite, float s, node_area area, float hue) {
  if (!sprite) return;
  sprite->setVisible(true);
  // Everything the last burst changed is set back first, as it ended enlarged, transparent and 1.2
  // rises higher.
  sprite->setScale(s * 0.1f);
  sprite->setOpacity(0);
  sprite->setPosition(area.position);
  sprite->hue = hue;
  sprite->coeff = 1.0f;
  sprite->updateColorMatrix();
  // One size factor for the whole burst. With f = 1 the scale goes from 0.1 to 1.2, 1.3 and 1.4
  // times the base; with f = 2 it ends at 2.8 times.
  float f = chance_between(0.5f, 2.0f);
  platform::Vec2 up(0, rise);
  sprite->runAction(platform::Sequence::create(
      platform::Spawn::create(platform::ScaleTo::create(kGlowSeconds, s * 1.2f * f),
                              platform::MoveBy::create(kGlowSeconds, up), platform::FadeIn::create(kGlowSeconds)),
      platform::Spawn::create(platform::ScaleTo::create(kHoldSeconds, s * 1.3f * f),
                              platform::MoveBy::create(kHoldSeconds, up * 0.1f)),
      platform::Spawn::create(platform::MoveBy::create(kFadeSeconds, up * 0.1f), platform::FadeOut::create(kFadeSeconds),
                              platform::ScaleTo::create(kFadeSeconds, s * 1.4f * f)),
      platform::CallFunc::create([this] { setVisible(false); })));
}
