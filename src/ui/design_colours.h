#pragma once
// The colour pair of each colour design: the deep colour of text links and
// dials, the light one of pressed links and inner discs. Designs above 4
// count as 4 (the default orange).
#include "platform/base/color.h"

platform::Color4B design_deep_colour(unsigned design);
platform::Color4B design_light_colour(unsigned design);
