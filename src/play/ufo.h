#pragma once
// The flying saucer: feet (hidden until it lands), a flickering flame, the
// body, the pilot under a glass cap. A decoration of the menu, play,
// settings and final screens; the final screen lands it and opens the cap.
//
// The saucer takes the largest rectangle of height : width 0.9 inside its
// area. A picture missing from the sheets is logged by its frame name and
// left out; the saucer is made without it.
//
// Animations: start_landing(d) shows the feet, turns them in and lowers
// them over d seconds while the flame shrinks, then hides the flame
// (timer "finish_landing"); open_cap turns the cap by 90° in 2.1 s, then the
// pilot doubles in size and rises (timer "increase_alien").
//
// A screen that also moves the saucer by hand while it bobs puts it in a
// holder node: a running move sets the position from its start each step.
//
// Names for the driver: "Ufo"; "right_foot", "left_foot", "flame", "body",
// "pilot", "cap".
//
//   auto* saucer = add_node(scene, Ufo::create_ufo(area), ss_fit, area, true);
#include "platform/scene/node.h"
#include "platform/scene/sprite.h"
#include "ui/node_area.h"

class Ufo : public platform::Node {
 public:
  static constexpr float kAspect = 0.9f;
  static constexpr float kCapSeconds = 2.1f;

  // Autoreleased.
  static Ufo* create_ufo(const node_area& area);
  using platform::Node::init;
  virtual bool init(const node_area& area);
  virtual void open_cap();
  virtual void start_landing(float duration);
  virtual void finish_landing(float delta);
  virtual void increase_alien(float delta);

  platform::Sprite* get_flame() const { return flame; }
  platform::Sprite* get_pilot() const { return pilot; }
  platform::Sprite* get_cap() const { return cap; }
  platform::Sprite* get_right_foot() const { return right_foot; }
  platform::Sprite* get_left_foot() const { return left_foot; }

 private:
  platform::Sprite* part(const char* frame, const char* name, float x, float y, float w, float h, float ax = 0.5f,
                         float ay = 0.5f);

  platform::Sprite* body = nullptr;
  platform::Sprite* cap = nullptr;
  platform::Sprite* pilot = nullptr;
  platform::Sprite* right_foot = nullptr;
  platform::Sprite* left_foot = nullptr;
  platform::Sprite* flame = nullptr;
};
