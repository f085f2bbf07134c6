#pragma once
// A run of styled text in a message: its characters, the colour of its
// letters (alpha not used) and a scale for them (1.0 is normal). A message
// is a vector of runs shown as one text, in order.
#include <string>
#include <vector>

#include "platform/base/color.h"

struct text_item {
  std::u32string text;
  platform::Color4B color = platform::Color4B::WHITE;
  float scale = 1.0f;
};

using text_items = std::vector<text_item>;
