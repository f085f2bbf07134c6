#pragma once
// Laying text out in lines: breaks, wrapping between words, alignment.
// It draws nothing and needs no GL.

#include <string>
#include <vector>

#include "platform/resources/glyph_source.h"

namespace platform {

enum class TextAlignment { Left = 0, Center = 1, Right = 2 };

struct PlacedLetter {
  size_t index = 0;  // position of the letter in the text, counted in characters
  char32_t code = 0;
  float x = 0, y = 0;  // bottom-left corner in label coordinates (y up)
  int width = 0, height = 0;
};

struct TextLayout {
  std::vector<PlacedLetter> letters;  // letters with something to draw, in text order
  float width = 0, height = 0;        // the label's content size
  int lines = 0;
};

// Lays text out in lines of the font's line height, breaking at '\n' and,
// when maxWidth > 0, between words where a line would pass maxWidth (a word
// longer than a whole line is broken between letters). The content is
// maxWidth wide when wrapping, else as wide as the widest line; each line is
// aligned within it.
TextLayout layOutText(const std::u32string& text, const GlyphSource& font, float maxWidth, TextAlignment alignment);

}  // namespace platform
