#pragma once
// The price badge of the play screen's dialogs: a white circle at the upper
// right of a crystal, a coloured circle inside it and the number on top.
//
//   add_price_badge(dialog, {0.5f, 0.45f, 0.28f, 0.3f}, {137, 3, 0}, "15");
#include <string>

#include "platform/base/color.h"
#include "platform/scene/label.h"
#include "platform/scene/node.h"

// An area as fractions of a parent: centre (x, y), size (w, h).
struct fraction_box {
  float x, y, w, h;
};

// The badge for the crystal in `crystal` (fractions of `parent`): centre
// moved by 0.45 of the crystal's size, 0.52 of its size; the inner circle
// 0.9 of that in `inner`; the text font 1, white, on 0.6 of the inner circle
// moved down by 0.05 of its height. Returns the text, or null when a
// picture or the font is missing.
platform::Label* add_price_badge(platform::Node* parent, const fraction_box& crystal, const platform::Color3B& inner,
                                 const std::string& text);
