#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H

// One rendered letter: coverage bytes (row-major, width x height) and its
// place relative to the pen, offsets from the top of the line.
struct RenderedGlyph {
  char32_t code = 0;
  int width = 0, height = 0;
  int xoffset = 0, yoffset = 0, xadvance = 0;
  std::vector<std::uint8_t> coverage;
  int face = 0;  // which of the faces drew it
};

// A list of font files sized together so that the first one's line (ascender
// to descender) is exactly `lineHeight` pixels; a letter missing from one
// face is taken from the next.
class GlyphFaces {
 public:
  GlyphFaces();
  ~GlyphFaces();
  GlyphFaces(const GlyphFaces&) = delete;
  GlyphFaces& operator=(const GlyphFaces&) = delete;

  bool open(const std::vector<std::string>& files, int lineHeight, std::string* error);
  int base() const { return base_; }
  std::string familyName() const;

  // False when no face has the letter.
  bool render(char32_t code, RenderedGlyph* out) const;
  int kerning(const RenderedGlyph& first, const RenderedGlyph& second) const;

 private:
  FT_Library library_ = nullptr;
  std::vector<FT_Face> faces_;
  int base_ = 0;
};
