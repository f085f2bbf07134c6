#pragma once
// The colours message boxes take from the player's colour design.
#include "platform/base/color.h"

// The stored design (0 violet, 1 pink, 2 green, 3 blue, 4 default orange);
// anything above 4, or no store yet, counts as 4.
unsigned current_design();
// The colour of a box's top band and, darkened, of its OK button.
platform::Color3B message_band_colour(unsigned design);
// The band colour with red, green and blue times 0.7.
platform::Color4F ok_button_colour(unsigned design);
