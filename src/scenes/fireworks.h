#pragma once
// One firework launcher of the final screen: three bursts (a round
// chrysanthemum, a ring, a star) of which show_fireworks picks one at
// random, in a random hue, that swells, rises a little, glows and fades in
// 5 s; the launcher hides itself when the burst is over.
//
//   auto* firework = Fireworks::create_fireworks(area);
//   add_node(scene, firework, ss_fit, area, true);
//   if (!firework->has_running_actions()) firework->show_fireworks();
//
// The luck (which burst, its hue and size) comes from base/chance.h, so
// tests script it. Names for the driver: "Fireworks", its bursts
// "burst_0" … "burst_2". No timers.
#include <array>

#include "platform/scene/node.h"
#include "ui/node_area.h"
#include "ui/sprite_with_hue.h"

class Fireworks : public platform::Node {
 public:
  static constexpr unsigned kBursts = 3;
  static constexpr float kRiseShare = 0.06f;  // of the star burst's height
  static constexpr float kGlowSeconds = 2.0f;
  static constexpr float kHoldSeconds = 1.0f;
  static constexpr float kFadeSeconds = 2.0f;

  // Autoreleased; null (logged) when a frame is missing.
  static Fireworks* create_fireworks(const node_area& area);

  using platform::Node::init;
  // A square inside the area, the bursts hidden.
  virtual bool init(const node_area& area);
  // Shows the launcher and starts one burst.
  virtual void show_fireworks();
  // While any burst runs.
  virtual bool has_running_actions();
  virtual void show_firework(SpriteWithHue* sprite, float base_scale, node_area area, float hue);

  SpriteWithHue* get_burst(unsigned i) const { return sprites[i]; }
  float get_rise() const { return rise; }

 private:
  std::array<SpriteWithHue*, kBursts> sprites{};
  std::array<float, kBursts> base_scales{1.0f, 1.0f, 1.0f};
  std::array<node_area, kBursts> areas{node_area(nullptr, 0, 0, 0, 0), node_area(nullptr, 0, 0, 0, 0),
                                       node_area(nullptr, 0, 0, 0, 0)};
  float rise = 0;
};

// A whole number from 0 to n inclusive, from the chance source in use.
int chance_integer(int n);
