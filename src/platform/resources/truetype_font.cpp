/*
 * Opens font files through FreeType and renders letters on demand into a cache in each font.
 * load() keeps one shared font per resolved path and size until the process ends. render() does
 * the work behind metrics() and coverage(), which each pick a part of its result. FreeType's
 * measures come in 1/64 pixel and are rounded to whole pixels here.
 */
#include "platform/resources/truetype_font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>

#include "platform/base/log.h"
#include "platform/resources/file_utils.h"

namespace platform {
namespace {

// Started once, on first use; a failed start stays null and is not tried again.
FT_Library library() {
  static FT_Library lib = [] {
    FT_Library made = nullptr;
    if (FT_Init_FreeType(&made) != 0) log("font: FreeType did not start");
    return made;
  }();
  return lib;
}

FT_Face asFace(void* face) { return static_cast<FT_Face>(face); }

}  // namespace

// Members are destroyed after this body, so the face is closed while the file bytes it reads still
// exist.
TrueTypeFont::~TrueTypeFont() {
  if (face_) FT_Done_Face(asFace(face_));
}

std::shared_ptr<TrueTypeFont> TrueTypeFont::load(const std::string& file, float pixelSize) {
  static std::map<std::pair<std::string, float>, std::shared_ptr<TrueTypeFont>> cache;
  std::string path = FileUtils::instance().fullPathFor(file);
  auto key = std::make_pair(path, pixelSize);
  if (auto found = cache.find(key); !path.empty() && found != cache.end()) return found->second;
  auto bytes = FileUtils::instance().readBytes(path);
  if (path.empty() || !bytes || pixelSize <= 0 || !library()) {
    log("font: cannot load \"%s\" at size %g", file.c_str(), pixelSize);
    return nullptr;
  }
  std::shared_ptr<TrueTypeFont> font(new TrueTypeFont);
  font->file_data_ = std::move(*bytes);
  FT_Face face = nullptr;
  // The face gets the buffer the font already owns, as FreeType does not copy it. At 72 dpi a
  // point is a pixel, so size 12.5 is passed as 800.
  if (FT_New_Memory_Face(library(), font->file_data_.data(), static_cast<FT_Long>(font->file_data_.size()), 0,
                         &face) != 0 ||
      FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(std::lround(pixelSize * 64)), 72, 72) != 0) {
    // face_ is not set yet, so the font's destructor would not close a face whose size call
    // failed.
    if (face) FT_Done_Face(face);
    log("font: \"%s\" is not a font FreeType can read", file.c_str());
    return nullptr;
  }
  font->face_ = face;
  // Rounds up, while the ascender below rounds to the nearest: 18.25 pixels is 1168, which gives
  // 19 here and would give 18 there.
  font->line_height_ = static_cast<int>((face->size->metrics.height + 63) >> 6);
  font->ascender_ = static_cast<int>((face->size->metrics.ascender + 32) >> 6);
  return cache[key] = font;
}

const TrueTypeFont::Rendered& TrueTypeFont::render(char32_t code) const {
  auto found = glyphs_.find(code);
  if (found != glyphs_.end()) return found->second;
  // The entry exists before rendering, so a letter that fails stays cached as absent. Map elements
  // do not move, so pointers handed out earlier survive new letters.
  Rendered& out = glyphs_[code];
  FT_Face face = asFace(face_);
  FT_UInt index = FT_Get_Char_Index(face, code);
  if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) return out;
  const FT_Bitmap& bitmap = face->glyph->bitmap;
  // A letter without rows, such as a space, passes in any pixel mode: it is present, with an
  // advance and empty coverage.
  if (bitmap.rows > 0 && bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return out;
  out.present = true;
  out.metrics.width = static_cast<int>(bitmap.width);
  out.metrics.height = static_cast<int>(bitmap.rows);
  out.metrics.xoffset = face->glyph->bitmap_left;
  // Counts down from the line's top: ascender 15 and bitmap_top 12 give 3.
  out.metrics.yoffset = ascender_ - face->glyph->bitmap_top;
  out.metrics.xadvance = static_cast<int>((face->glyph->advance.x + 32) >> 6);
  out.coverage.resize(static_cast<size_t>(bitmap.width) * bitmap.rows);
  // A bitmap row can be padded to its pitch; the copy packs rows tightly at width bytes.
  for (unsigned y = 0; y < bitmap.rows; ++y)
    for (unsigned x = 0; x < bitmap.width; ++x)
      out.coverage[y * bitmap.width + x] = bitmap.buffer[static_cast<int>(y) * bitmap.pitch + static_cast<int>(x)];
  return out;
}

const GlyphMetrics* TrueTypeFont::metrics(char32_t code) const {
  const Rendered& glyph = render(code);
  return glyph.present ? &glyph.metrics : nullptr;
}

const std::vector<std::uint8_t>* TrueTypeFont::coverage(char32_t code) const {
  const Rendered& glyph = render(code);
  return glyph.present ? &glyph.coverage : nullptr;
}

int TrueTypeFont::kerning(char32_t first, char32_t second) const {
  FT_Face face = asFace(face_);
  if (!FT_HAS_KERNING(face)) return 0;
  FT_Vector delta{};
  FT_Get_Kerning(face, FT_Get_Char_Index(face, first), FT_Get_Char_Index(face, second), FT_KERNING_DEFAULT, &delta);
  return static_cast<int>((delta.x + 32) >> 6);
}

}  // namespace platform
