#pragma once
// The touch listener of an image button: any placed node becomes a button.
//
// It reacts at touch-down, when the touch lands inside the node's bounding
// box (or the rectangle hit_rect makes of it) while the node, or its second
// image, and the node's direct parent are visible, and is_enabled (if set)
// says yes. It then claims and swallows the touch and gives feedback:
//
//   bounce   (no state node, not two-state)  scale x1.2 and back, 0.06 s
//   pressed  (state node, not two-state)     shows it for 0.05 s
//   toggle   (two-state)                     flips the state node, waits 0.05 s
//
// The action runs at touch-down before the feedback when call_on_touch is
// true, else when the feedback ends. Lifting the finger, wherever, changes
// nothing. Untouched or disabled buttons let the touch pass on.
//
// The construction functions of buttons.h create, wire and register it.
#include <functional>

#include "platform/base/rect.h"
#include "platform/base/ref_ptr.h"
#include "platform/events/touch_listener.h"
#include "platform/scene/node.h"

class ButtonListener : public platform::TouchListener {
 public:
  using Action = std::function<void()>;
  using EnabledTest = std::function<bool()>;
  using HitRect = std::function<platform::Rect(const platform::Rect&)>;

  // Autoreleased and not registered yet; null when the set-up fails.
  static ButtonListener* create_listener(platform::Node* node, platform::Node* state_node, bool two_state,
                                         bool call_on_touch, Action on_click, EnabledTest is_enabled = {},
                                         HitRect hit_rect = {});
  ~ButtonListener() override;

  using platform::TouchListener::init;
  bool init(platform::Node* node, platform::Node* state_node, bool two_state, bool call_on_touch, Action on_click,
            EnabledTest is_enabled, HitRect hit_rect);

  bool is_my_touch(const platform::Touch* touch) const;

 private:
  bool on_touch_began(platform::Touch* touch);
  void start_feedback();

  platform::RefPtr<platform::Node> node;
  platform::RefPtr<platform::Node> state_node;
  Action on_click;
  bool call_on_touch = true;
  float base_scale = 1.0f;
  bool two_state = false;
  HitRect hit_rect;
  EnabledTest is_enabled;
};

// The hit test both listeners share: the node's bounding box (through
// `adjust` if set) against the touch, both in the parent's coordinates.
// False without a parent or when the parent is hidden.
bool touch_hits_node(const platform::Node& node, const platform::Touch& touch, const ButtonListener::HitRect& adjust);
