/*
 * Handles one touch from hit test to action. Touch-down checks visibility, position and the
 * enabled test, changes the state node, perhaps runs the action, and then starts a short sequence
 * on the node whose last step hides the pressed image and runs an action still waiting. The
 * listener stores no progress between touches; the running sequence carries all that is left to
 * do.
 */
#include "ui/button_listener.h"

#include "platform/actions/action_instant.h"
#include "platform/actions/delay_time.h"
#include "platform/actions/scale_actions.h"
#include "platform/actions/sequence.h"
#include "platform/base/create.h"

using platform::Node;
using platform::Rect;
using platform::Touch;

namespace {

constexpr float kBounceScale = 1.2f;
constexpr float kBounceHalfSeconds = 0.03f;
constexpr float kStateSeconds = 0.05f;

}  // namespace

bool touch_hits_node(const Node& node, const Touch& touch, const ButtonListener::HitRect& adjust) {
  const Node* parent = node.getParent();
  if (!parent || !parent->isVisible()) return false;
  Rect box = node.getBoundingBox();
  if (adjust) box = adjust(box);
  // The bounding box is in the parent's coordinates, so the touch is converted to the parent's
  // space and not to the node's own.
  return box.containsPoint(parent->convertToNodeSpace(touch.getLocation()));
}

ButtonListener* ButtonListener::create_listener(Node* node, Node* state_node, bool two_state, bool call_on_touch,
                                                Action on_click, EnabledTest is_enabled, HitRect hit_rect) {
  return platform::createAndInit<ButtonListener>(node, state_node, two_state, call_on_touch, std::move(on_click),
                                                 std::move(is_enabled), std::move(hit_rect));
}

ButtonListener::~ButtonListener() = default;

bool ButtonListener::init(Node* node_, Node* state_node_, bool two_state_, bool call_on_touch_, Action on_click_,
                          EnabledTest is_enabled_, HitRect hit_rect_) {
  if (!TouchListener::init() || !node_) return false;
  node = node_;
  state_node = state_node_;
  // Read once, so the node must have its final scale before the listener is created; a later
  // setScale would be undone by the next bounce.
  base_scale = node_->getScale();
  on_click = std::move(on_click_);
  is_enabled = std::move(is_enabled_);
  hit_rect = std::move(hit_rect_);
  two_state = two_state_;
  call_on_touch = call_on_touch_;
  setSwallowTouches(true);
  onTouchBegan = [this](Touch* touch) { return on_touch_began(touch); };
  onTouchEnded = [](Touch*) {};
  onTouchCancelled = [](Touch*) {};
  return true;
}

bool ButtonListener::is_my_touch(const Touch* touch) const {
  // A toggle may hide the node while its other image shows, and it must stay touchable then. The
  // hit box is the node's in either case.
  bool shown = node->isVisible() || (state_node && state_node->isVisible());
  return shown && touch_hits_node(*node, *touch, hit_rect);
}

bool ButtonListener::on_touch_began(Touch* touch) {
  // The enabled test comes last, so it is asked only for touches that hit the button.
  if (!is_my_touch(touch) || (is_enabled && !is_enabled())) return false;
  if (state_node) state_node->setVisible(two_state ? !state_node->isVisible() : true);
  if (call_on_touch && on_click) on_click();
  // An action that took the button off the screen (closing its dialog)
  // leaves nothing to animate; a paused animation would keep it alive.
  if (node->isRunning()) start_feedback();
  return true;
}

void ButtonListener::start_feedback() {
  // The end step owns copies: the listener may be gone by the time it runs.
  Action action = call_on_touch ? Action() : on_click;
  // The reference keeps the pressed image alive until the end step. For a toggle it is null,
  // because the flipped image has to stay as it is.
  platform::RefPtr<Node> pressed = two_state ? nullptr : state_node;
  // The image is hidden before the action runs, so the action finds the button back at rest.
  auto end_step = platform::CallFunc::create([action, pressed] {
    if (pressed) pressed->setVisible(false);
    if (action) action();
  });
  if (!state_node && !two_state) {
    // Both targets are absolute: a base scale of 0.5 goes to 0.6 and back to 0.5. A second touch
    // during a bounce therefore cannot make the scale creep upwards.
    node->runAction(platform::Sequence::create(platform::ScaleTo::create(kBounceHalfSeconds, base_scale * kBounceScale),
                                               platform::ScaleTo::create(kBounceHalfSeconds, base_scale), end_step));
  } else {
    node->runAction(platform::Sequence::create(platform::DelayTime::create(kStateSeconds), end_step));
  }
}
