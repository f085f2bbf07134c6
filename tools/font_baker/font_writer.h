#pragma once

#include <string>
#include <vector>

#include "glyph_faces.h"
#include "page_packer.h"

struct BakedFont {
  std::string face;
  int lineHeight = 0, base = 0;
  std::vector<RenderedGlyph> glyphs;
  std::vector<PackedRect> places;  // one per glyph
  int pageWidth = 0, pageHeight = 0, pageCount = 0;
  struct Kerning {
    char32_t first, second;
    int amount;
  };
  std::vector<Kerning> kernings;
};

// Writes `<stem>.fnt` (AngelCode text) and its pages `<stem>_<n>.png`: white
// letters whose alpha is the coverage. `stem` is a path without extension.
bool writeBakedFont(const BakedFont& font, const std::string& stem, std::string* error);
