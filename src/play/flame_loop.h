#pragma once
// The exhaust flame's flicker: "flame_1.png" to "flame_3.png", 0.08 s
// each, looped for as long as the sprite runs. Null (logged) when a frame
// is missing.
#include "platform/actions/action.h"

inline constexpr float kFlameFrameSeconds = 0.08f;

platform::Action* make_flame_loop();
