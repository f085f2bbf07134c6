/*
 * Opens a list of fonts with FreeType, sizes them together and renders letters from the first face
 * that can supply them. The first face alone sets the pixel size and the baseline, and the others
 * get the same em size. open() must succeed before render(), and kerning() takes glyphs that
 * render() filled, because it relies on their face index.
 */
#include "glyph_faces.h"

#include <cmath>

GlyphFaces::GlyphFaces() { FT_Init_FreeType(&library_); }

GlyphFaces::~GlyphFaces() {
  // Faces go before the library, which would otherwise free them itself.
  for (FT_Face face : faces_) FT_Done_Face(face);
  if (library_) FT_Done_FreeType(library_);
}

bool GlyphFaces::open(const std::vector<std::string>& files, int lineHeight, std::string* error) {
  if (!library_) {
    *error = "FreeType did not start";
    return false;
  }
  for (const auto& file : files) {
    FT_Face face = nullptr;
    if (FT_New_Face(library_, file.c_str(), 0, &face) != 0) {
      *error = "cannot open font " + file;
      return false;
    }
    // Stored at once, so the destructor releases it even if a later file fails.
    faces_.push_back(face);
  }
  if (faces_.empty()) {
    *error = "no font given";
    return false;
  }
  FT_Face first = faces_.front();
  double line_units = first->ascender - first->descender;
  if (line_units <= 0 || first->units_per_EM == 0) {
    *error = "font without line metrics";
    return false;
  }
  // The descender is normally negative, so the line is their sum in size. With ascender 900,
  // descender -300, em 1000 and lineHeight 60, pixels is 50, size is 3200 in 1/64 pixel, and base_
  // is 45.
  double pixels = lineHeight * first->units_per_EM / line_units;
  auto size = static_cast<FT_F26Dot6>(std::lround(pixels * 64));
  for (FT_Face face : faces_) FT_Set_Char_Size(face, 0, size, 72, 72);
  base_ = static_cast<int>(std::lround(first->ascender * pixels / first->units_per_EM));
  return true;
}

std::string GlyphFaces::familyName() const {
  return faces_.empty() || !faces_.front()->family_name ? std::string() : faces_.front()->family_name;
}

bool GlyphFaces::render(char32_t code, RenderedGlyph* out) const {
  for (size_t i = 0; i < faces_.size(); ++i) {
    FT_Face face = faces_[i];
    FT_UInt index = FT_Get_Char_Index(face, code);
    // Index 0 means the face lacks the letter.
    if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) continue;
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    if (bitmap.rows > 0 && bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) continue;
    out->code = code;
    out->face = static_cast<int>(i);
    out->width = static_cast<int>(bitmap.width);
    out->height = static_cast<int>(bitmap.rows);
    out->xoffset = face->glyph->bitmap_left;
    // bitmap_top counts upwards from the baseline: base 45 and top 30 give 15 pixels from the top
    // of the line.
    out->yoffset = base_ - face->glyph->bitmap_top;
    // Rounds 1/64 pixels to whole ones: 100 becomes 132 >> 6 = 2.
    out->xadvance = static_cast<int>((face->glyph->advance.x + 32) >> 6);
    out->coverage.assign(static_cast<size_t>(out->width) * static_cast<size_t>(out->height), 0);
    for (int y = 0; y < out->height; ++y)
      for (int x = 0; x < out->width; ++x)
        out->coverage[static_cast<size_t>(y * out->width + x)] = bitmap.buffer[y * bitmap.pitch + x];
    return true;
  }
  return false;
}

int GlyphFaces::kerning(const RenderedGlyph& first, const RenderedGlyph& second) const {
  if (first.face != second.face) return 0;
  FT_Face face = faces_[static_cast<size_t>(first.face)];
  if (!FT_HAS_KERNING(face)) return 0;
  FT_Vector delta{};
  FT_Get_Kerning(face, FT_Get_Char_Index(face, first.code), FT_Get_Char_Index(face, second.code), FT_KERNING_DEFAULT,
                 &delta);
  return static_cast<int>((delta.x + 32) >> 6);
}
