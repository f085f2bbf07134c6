#pragma once
// TrueType (and WOFF2) fonts through FreeType at one pixel size.
// No shaping, no right-to-left text, no outlines.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/resources/glyph_source.h"

namespace platform {

// A TrueType, OpenType or WOFF2 face at one pixel size (FreeType). Letters
// are rendered the first time they are asked for. Main thread only.
class TrueTypeFont : public GlyphSource {
 public:
  ~TrueTypeFont() override;

  // Finds the file through FileUtils; one font per (file, size). A failure
  // is logged and gives nullptr.
  static std::shared_ptr<TrueTypeFont> load(const std::string& file, float pixelSize);

  int lineHeight() const override { return line_height_; }
  const GlyphMetrics* metrics(char32_t code) const override;
  int kerning(char32_t first, char32_t second) const override;
  // The letter's coverage, width x height bytes row by row; nullptr when the
  // face has no such letter.
  const std::vector<std::uint8_t>* coverage(char32_t code) const;

 private:
  struct Rendered {
    bool present = false;
    GlyphMetrics metrics;
    std::vector<std::uint8_t> coverage;
  };
  TrueTypeFont() = default;
  const Rendered& render(char32_t code) const;

  void* face_ = nullptr;  // FT_Face, kept out of the header
  std::vector<std::uint8_t> file_data_;  // FreeType reads the face from here
  int line_height_ = 0, ascender_ = 0;
  mutable std::map<char32_t, Rendered> glyphs_;
};

}  // namespace platform
