#pragma once
// Where the design picture sits in a window of another shape, and back.
// It draws nothing; the renderer and the input use it.
//
// Where the design picture sits in a window of another shape: scaled to fit
// with its aspect kept and centred, with bars on the two other sides. The
// renderer draws into this rectangle and input maps window pixels back
// through it, so a resize changes neither the design nor the game.
#include "platform/base/rect.h"
#include "platform/base/vec2.h"

namespace platform {

// In whole frame pixels; symmetric, so it reads the same with the origin at
// the top or the bottom. The whole frame when either size is empty.
Rect letterboxRect(const Size& frame, const Size& design);

// A frame pixel (origin top left, y down) in design points (origin bottom
// left, y up). Points on the bars fall outside the design.
Vec2 frameToDesign(const Vec2& pixel, const Size& frame, const Size& design);

}  // namespace platform
