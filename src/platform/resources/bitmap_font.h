#pragma once
// Bitmap fonts in the text .fnt format: glyphs, pages, kerning.
// It loads no page textures; labels do.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/resources/glyph_source.h"

namespace platform {

// One glyph of a bitmap font, in pixels of its page: the rectangle on the
// page, where it sits relative to the pen (offsets from the top of the
// line) and how far the pen moves after it.
struct BitmapGlyph {
  GlyphMetrics metrics;
  int x = 0, y = 0;
  int page = 0;
};

// A bitmap font in the AngelCode text format (.fnt): "info", "common",
// "page", "chars"/"char" and "kerning" lines of key=value pairs. The page
// images are PNG files named relative to the .fnt file.
class BitmapFont : public GlyphSource {
 public:
  // Parses the text of a .fnt file; `folder` is prefixed to the page file
  // names. Nothing, with a reason in `error`, when the text is malformed or
  // truncated (no common line, a page missing, a glyph off its page, ...).
  static std::shared_ptr<const BitmapFont> parse(std::string_view text, const std::string& folder,
                                                 std::string* error);
  // Finds the file through FileUtils and parses it, once per full path; a
  // failure is logged with the reason.
  static std::shared_ptr<const BitmapFont> load(const std::string& file);

  const std::string& face() const { return face_; }
  int size() const { return size_; }
  int lineHeight() const override { return line_height_; }
  int base() const { return base_; }
  int pageWidth() const { return scale_w_; }
  int pageHeight() const { return scale_h_; }
  const std::vector<std::string>& pages() const { return pages_; }  // full paths by page id

  const BitmapGlyph* glyph(char32_t code) const;
  const GlyphMetrics* metrics(char32_t code) const override;
  int kerning(char32_t first, char32_t second) const override;
  size_t glyphCount() const { return glyphs_.size(); }

 private:
  friend class BitmapFontParser;

  std::string face_;
  int size_ = 0, line_height_ = 0, base_ = 0, scale_w_ = 0, scale_h_ = 0;
  std::vector<std::string> pages_;
  std::unordered_map<char32_t, BitmapGlyph> glyphs_;
  std::map<std::pair<char32_t, char32_t>, int> kerning_;
};

}  // namespace platform
