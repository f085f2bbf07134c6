// Bakes a bitmap font (AngelCode text .fnt with PNG pages) from TrueType or
// WOFF2 files with FreeType.
//
//   font_baker --out DIR/name --line-height 70 --font main.ttf [--font fallback.ttf]
//              [--face "Shown Name"] [--chars-from source.cpp ...]
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "char_set.h"
#include "font_writer.h"
#include "glyph_faces.h"
#include "page_packer.h"

namespace {

// Passed to the packer as the gap around glyphs; writeDescription has its "spacing=2,2" as fixed
// text, which does not follow a change here.
constexpr int kPadding = 2;
constexpr int kMaxPage = 2048;

struct Options {
  std::string out, face;
  int line_height = 0;
  std::vector<std::string> fonts, sources;
};

// Options come as key and value, so with the program's name argc must be odd. With argc 4 the loop
// reads one pair and stops before the lone argument, and the parity test refuses it. A line height
// that is not a number becomes 0 through atoi and is refused too. Repeated --font options add up,
// and their order is the fallback order.
bool parseOptions(int argc, char** argv, Options* options) {
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string key = argv[i], value = argv[i + 1];
    if (key == "--out") options->out = value;
    else if (key == "--face") options->face = value;
    else if (key == "--line-height") options->line_height = std::atoi(value.c_str());
    else if (key == "--font") options->fonts.push_back(value);
    else if (key == "--chars-from") options->sources.push_back(value);
    else return false;
  }
  return argc % 2 == 1 && !options->out.empty() && options->line_height > 0 && !options->fonts.empty();
}

int fail(const std::string& why) {
  std::fprintf(stderr, "font_baker: %s\n", why.c_str());
  return 1;
}

// Tries every ordered pair, a letter with itself included, so the work grows with the square of
// the glyph count. Zero amounts are left out.
void addKernings(const GlyphFaces& faces, BakedFont* font) {
  for (const auto& a : font->glyphs)
    for (const auto& b : font->glyphs)
      if (int amount = faces.kerning(a, b)) font->kernings.push_back({a.code, b.code, amount});
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parseOptions(argc, argv, &options))
    return fail("usage: --out STEM --line-height N --font FILE [--font FILE] [--face NAME] [--chars-from FILE]");
  std::string error;
  GlyphFaces faces;
  if (!faces.open(options.fonts, options.line_height, &error)) return fail(error);
  std::set<char32_t> chars = baseCharacters();
  for (const auto& source : options.sources)
    if (!addCharactersFrom(source, &chars, &error)) return fail(error);

  BakedFont font;
  font.face = options.face.empty() ? faces.familyName() : options.face;
  font.lineHeight = options.line_height;
  font.base = faces.base();
  std::vector<PagePacker::Size> sizes;
  for (char32_t code : chars) {
    RenderedGlyph glyph;
    // A letter that no face has is reported and left out; the bake goes on.
    if (!faces.render(code, &glyph)) {
      std::fprintf(stderr, "font_baker: %s has no U+%04X\n", options.out.c_str(), static_cast<unsigned>(code));
      continue;
    }
    // Sizes and glyphs grow together, so that places[i] from the packer belongs to glyphs[i].
    sizes.push_back({glyph.width, glyph.height});
    font.glyphs.push_back(std::move(glyph));
  }
  PagePacker packer;
  if (!packer.pack(sizes, kPadding, kMaxPage)) return fail("a letter is larger than a page");
  font.places = packer.places();
  font.pageWidth = packer.pageWidth();
  font.pageHeight = packer.pageHeight();
  font.pageCount = packer.pageCount();
  addKernings(faces, &font);
  if (!writeBakedFont(font, options.out, &error)) return fail(error);
  return 0;
}
