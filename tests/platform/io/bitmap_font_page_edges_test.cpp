// Glyphs at the edges of their page in a one-page 64 x 32 font: the last
// column and row are on the page, the page after the last is not.
#include <gtest/gtest.h>

#include <string>

#include "platform/resources/bitmap_font.h"

namespace {

const std::string kFont =
    "common lineHeight=10 base=8 scaleW=64 scaleH=32 pages=1\n"
    "page id=0 file=\"a.png\"\n";

TEST(BitmapFontPageEdges, GlyphsUpToTheLastPixelOfTheLastPage) {
  struct Case {
    const char* glyph;
    bool accepted;
  };
  const Case cases[] = {
      {"char id=65 x=60 y=0 width=4 height=8 xoffset=0 yoffset=0 xadvance=5 page=0", true},
      {"char id=65 x=0 y=24 width=4 height=8 xoffset=0 yoffset=0 xadvance=5 page=0", true},
      {"char id=65 x=61 y=0 width=4 height=8 xoffset=0 yoffset=0 xadvance=5 page=0", false},
      {"char id=65 x=0 y=25 width=4 height=8 xoffset=0 yoffset=0 xadvance=5 page=0", false},
      {"char id=65 x=0 y=0 width=4 height=8 xoffset=0 yoffset=0 xadvance=5 page=1", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.glyph);
    std::string error;
    auto font = platform::BitmapFont::parse(kFont + c.glyph + "\n", "", &error);
    EXPECT_EQ(font != nullptr, c.accepted) << error;
    if (font) {
      EXPECT_NE(font->glyph(U'A'), nullptr);
    }
  }
}

}  // namespace
