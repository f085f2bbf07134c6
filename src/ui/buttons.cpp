/*
 * Builds button listeners from nodes and callbacks. Each make function wraps the action with its
 * sound, creates the listener and registers it with the event dispatcher for the node. The image
 * buttons share one path and differ only in the state node and the two-state flag they pass, which
 * select the feedback.
 */
#include "ui/buttons.h"

#include "managers/game_sound_manager.h"
#include "base/registry.h"
#include "platform/events/event_dispatcher.h"
#include "platform/runtime/director.h"

using platform::Node;

namespace {

// The sound belongs to the action, so it plays at touch-down or after the feedback, whenever the
// action runs. The wrapper itself is never empty, so a button without an action still sounds. The
// sound manager is looked up on each call; without one the action runs silently.
std::function<void()> with_sound(unsigned sound, std::function<void()> on_click) {
  return [sound, on_click = std::move(on_click)] {
    if (SoundManager* sounds = get_sound_manager()) sounds->playSoundEffect(sound);
    if (on_click) on_click();
  };
}

// Passes null through, so a failed creation reaches the caller as null. New listeners are
// autoreleased, so registering them right away is what keeps them beyond that.
template <class Listener>
Listener* registered(Listener* listener, Node* node) {
  if (listener)
    platform::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
  return listener;
}

ButtonListener* make_button(Node* node, Node* state_node, bool two_state, ButtonListener::Action on_click,
                            unsigned sound, bool call_on_touch, ButtonListener::EnabledTest is_enabled,
                            ButtonListener::HitRect hit_rect) {
  if (!node) return nullptr;
  return registered(ButtonListener::create_listener(node, state_node, two_state, call_on_touch,
                                                    with_sound(sound, std::move(on_click)), std::move(is_enabled),
                                                    std::move(hit_rect)),
                    node);
}

}  // namespace

// `wide` and `high` are total sizes, not additions. widened(5, 0, 10, 1) turns a box at (100, 20)
// sized 40 x 30 into one at (-100, 20) sized 400 x 30. The factors scale with the box at the time
// of each touch, so a moved or resized node needs no new listener.
ButtonListener::HitRect widened(float left, float down, float wide, float high) {
  return [=](const platform::Rect& r) {
    return platform::Rect(r.origin.x - left * r.size.width, r.origin.y - down * r.size.height, wide * r.size.width,
                          high * r.size.height);
  };
}

ButtonListener* make_one_state_increasing_button(Node* node, ButtonListener::Action on_click, unsigned sound,
                                                 bool call_on_touch, ButtonListener::EnabledTest is_enabled,
                                                 ButtonListener::HitRect hit_rect) {
  // No state node and no two-state flag select the bounce.
  return make_button(node, nullptr, false, std::move(on_click), sound, call_on_touch, std::move(is_enabled),
                     std::move(hit_rect));
}

ButtonListener* make_one_state_button(Node* node, Node* pressed_node, ButtonListener::Action on_click, unsigned sound,
                                      bool call_on_touch, ButtonListener::EnabledTest is_enabled,
                                      ButtonListener::HitRect hit_rect) {
  // A null `pressed_node` is allowed: the button then has no state node and bounces instead.
  if (pressed_node) pressed_node->setVisible(false);
  return make_button(node, pressed_node, false, std::move(on_click), sound, call_on_touch, std::move(is_enabled),
                     std::move(hit_rect));
}

ButtonListener* make_two_state_button(Node* node, Node* other_node, ButtonListener::Action on_click, unsigned sound,
                                      bool call_on_touch, ButtonListener::EnabledTest is_enabled,
                                      ButtonListener::HitRect hit_rect) {
  // The flag alone rules out the bounce, so with a null `other_node` nothing changes on screen and
  // only the short wait remains.
  return make_button(node, other_node, true, std::move(on_click), sound, call_on_touch, std::move(is_enabled),
                     std::move(hit_rect));
}

TextButtonListener* make_one_state_text_button(platform::Label* label, const platform::Color4B& pressed_colour,
                                               TextButtonListener::Action on_click, unsigned sound,
                                               TextButtonListener::HitRect hit_rect) {
  // Tested here because the label serves both as the listener's target and as the node it is
  // registered for.
  if (!label) return nullptr;
  return registered(TextButtonListener::create_listener(label, pressed_colour, false,
                                                        with_sound(sound, std::move(on_click)), std::move(hit_rect)),
                    label);
}
