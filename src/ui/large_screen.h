#pragma once
// Whether the screen is large and squarish (tablets): some dialogs then take
// a smaller area. A window whose height is at least 1.4 times its width is
// never large; a squarer one is large from a 7-inch diagonal up.
#include "platform/base/size.h"

// For the window in use (the director's frame size, the device's dpi);
// decided on the first call and kept for the life of the process.
bool is_large_screen();
// Drops the kept answer, for a process that goes on with a window of another
// size (the screenshot tests draw a phone and a tablet in turn).
void forget_large_screen();
// The rule itself, for a window of `pixels` at `dpi` (none: not large).
bool is_large_screen_for(const platform::Size& pixels, int dpi);
