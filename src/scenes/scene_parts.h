#pragma once
// What the menu, the final screen and the tutorial share: a layout helper
// and the steps of their scripted sequences.
#include <functional>

#include "platform/actions/action_interval.h"
#include "platform/scene/node.h"
#include "play/play_effects.h"
#include "ui/node_area.h"

// An area given in the parent's coordinates rather than as fractions of it
// (a size derived from another area), anchor (0.5, 0.5).
node_area area_at(const platform::Node* parent, const platform::Vec2& centre, const platform::Size& size);

// Steps of a scripted sequence: a call, and a pause of `seconds`.
platform::FiniteTimeAction* at_once(std::function<void()> step);
platform::FiniteTimeAction* pause_for(float seconds);

// play_effect(id): the sound effect `id` (sound_manager.h numbers), when
// there is a sound manager.
