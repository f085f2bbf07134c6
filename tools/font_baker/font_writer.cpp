/*
 * Turns a BakedFont into files: PNG pages first, then the text description that refers to them.
 * Each page is composed in memory as one byte of coverage per pixel and expanded to RGBA while it
 * is written. Glyphs and places are parallel lists, so both must have the same length and order.
 * The first failure stops the work with a message, and pages written before it stay on disk.
 */
#include "font_writer.h"

#include <png.h>

#include <cstdio>
#include <fstream>

namespace {

// Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is returned.
std::string fileName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

bool writePage(const std::vector<std::uint8_t>& alpha, int width, int height, const std::string& path) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // libpng reports an error by jumping back to this point with a non-zero value, which makes ok
  // false and leads past the drawing to the cleanup.
  bool ok = png && info && setjmp(png_jmpbuf(png)) == 0;
  if (ok) {
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<png_byte> row(static_cast<size_t>(width) * 4);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        png_byte* pixel = &row[static_cast<size_t>(x) * 4];
        pixel[0] = pixel[1] = pixel[2] = 255;
        pixel[3] = alpha[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
      }
      png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
  }
  png_destroy_write_struct(&png, &info);
  // fclose stands first so that the file is closed even when ok is false, and a write error that
  // shows at closing counts as a failure.
  return std::fclose(file) == 0 && ok;
}

// Copies the glyphs of one page to their places. On a page 256 wide, pixel (1, 0) of a glyph
// placed at (2, 2) lands at 2 * 256 + 3 = 515.
std::vector<std::uint8_t> drawPage(const BakedFont& font, int page) {
  std::vector<std::uint8_t> alpha(static_cast<size_t>(font.pageWidth) * static_cast<size_t>(font.pageHeight), 0);
  for (size_t i = 0; i < font.glyphs.size(); ++i) {
    const auto& g = font.glyphs[i];
    const auto& at = font.places[i];
    if (at.page != page) continue;
    for (int y = 0; y < g.height; ++y)
      for (int x = 0; x < g.width; ++x)
        alpha[static_cast<size_t>(at.y + y) * static_cast<size_t>(font.pageWidth) + static_cast<size_t>(at.x + x)] =
            g.coverage[static_cast<size_t>(y * g.width + x)];
  }
  return alpha;
}

// Pages are named without their directory, so they must lie beside the .fnt; stem "out/main" gives
// "main_0.png". The pattern has to match the one in writeBakedFont.
void writeDescription(const BakedFont& font, const std::string& stem, std::ostream& out) {
  out << "info face=\"" << font.face << "\" size=" << font.lineHeight
      << " bold=0 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 padding=0,0,0,0 spacing=2,2\n";
  out << "common lineHeight=" << font.lineHeight << " base=" << font.base << " scaleW=" << font.pageWidth
      << " scaleH=" << font.pageHeight << " pages=" << font.pageCount << " packed=0\n";
  for (int p = 0; p < font.pageCount; ++p)
    out << "page id=" << p << " file=\"" << fileName(stem) << '_' << p << ".png\"\n";
  out << "chars count=" << font.glyphs.size() << '\n';
  for (size_t i = 0; i < font.glyphs.size(); ++i) {
    const auto& g = font.glyphs[i];
    const auto& at = font.places[i];
    out << "char id=" << static_cast<unsigned>(g.code) << " x=" << at.x << " y=" << at.y << " width=" << g.width
        << " height=" << g.height << " xoffset=" << g.xoffset << " yoffset=" << g.yoffset
        << " xadvance=" << g.xadvance << " page=" << at.page << " chnl=15\n";
  }
  out << "kernings count=" << font.kernings.size() << '\n';
  for (const auto& k : font.kernings)
    out << "kerning first=" << static_cast<unsigned>(k.first) << " second=" << static_cast<unsigned>(k.second)
        << " amount=" << k.amount << '\n';
}

}  // namespace

bool writeBakedFont(const BakedFont& font, const std::string& stem, std::string* error) {
  for (int p = 0; p < font.pageCount; ++p) {
    std::string page = stem + "_" + std::to_string(p) + ".png";
    if (!writePage(drawPage(font, p), font.pageWidth, font.pageHeight, page)) {
      *error = "cannot write " + page;
      return false;
    }
  }
  // The description goes last, so a present .fnt always has its pages.
  std::string temp = stem + ".fnt.tmp";
  {
    // The enclosing block closes the stream before the rename, and the flush brings out write
    // errors while an earlier .fnt is still in place.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    writeDescription(font, stem, out);
    if (!out.flush()) {
      *error = "cannot write " + temp;
      return false;
    }
  }
  if (std::rename(temp.c_str(), (stem + ".fnt").c_str()) != 0) {
    *error = "cannot write " + stem + ".fnt";
    return false;
  }
  return true;
}
