#pragma once
// Turning placed nodes into buttons. Each function binds a listener to the
// node (it lives as long as the node stays in the scene), plays the sound
// effect `sound` (sound_manager.h numbers) before the action, and returns
// the registered listener, or null when none could be made.
//
//   make_one_state_increasing_button(ok_box, [] { close(); }, 1, false);
//   make_two_state_button(sound_icon, sound_off_icon, toggle, 1, false, {}, widened(5, 0, 10, 1));
//
// See button_listener.h and text_button_listener.h for what a touch does.
#include "ui/button_listener.h"
#include "ui/text_button_listener.h"

// A hit box grown from the node's box (x, y, w, h) to
// (x - left w, y - down h, wide w, high h): widened(0.5f, 0.5f, 2, 2) is
// twice as large about the same centre.
ButtonListener::HitRect widened(float left, float down, float wide, float high);

// Bounces the node when touched.
ButtonListener* make_one_state_increasing_button(platform::Node* node, ButtonListener::Action on_click, unsigned sound,
                                                 bool call_on_touch, ButtonListener::EnabledTest is_enabled = {},
                                                 ButtonListener::HitRect hit_rect = {});
// Hides `pressed_node` now and shows it for a moment when touched.
ButtonListener* make_one_state_button(platform::Node* node, platform::Node* pressed_node,
                                      ButtonListener::Action on_click, unsigned sound, bool call_on_touch,
                                      ButtonListener::EnabledTest is_enabled = {},
                                      ButtonListener::HitRect hit_rect = {});
// Flips the visibility of `other_node` on every touch; the caller sets the
// visibility of both nodes first.
ButtonListener* make_two_state_button(platform::Node* node, platform::Node* other_node, ButtonListener::Action on_click,
                                      unsigned sound, bool call_on_touch, ButtonListener::EnabledTest is_enabled = {},
                                      ButtonListener::HitRect hit_rect = {});
// A text link in the pressed colour while touched.
TextButtonListener* make_one_state_text_button(platform::Label* label, const platform::Color4B& pressed_colour,
                                               TextButtonListener::Action on_click, unsigned sound,
                                               TextButtonListener::HitRect hit_rect = {});
