/*
 * Checks the reader of text .fnt files through its two entrances. parse() takes the text and hands
 * back null with a reason, while load() takes a path, logs the reason and returns the same font
 * for a path already read. The tiny.fnt fixture gives the good values, and most broken texts are
 * made by cutting it, removing a line or adding a bad one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/resources/bitmap_font.h"
#include "platform/resources/file_utils.h"
#include "platform/io/test_files.h"
#include "support/log_capture.h"

using platform::BitmapFont;

namespace {

std::string fixture(const char* name) { return std::string(STARLOOM_FIXTURES_DIR) + "/io/" + name; }

std::string fixtureText() { return *platform::FileUtils::instance().readString(fixture("tiny.fnt")); }

}  // namespace

TEST(BitmapFont, ReadsTheTextFormat) {
  auto font = BitmapFont::load(fixture("tiny.fnt"));
  ASSERT_TRUE(font);
  EXPECT_EQ(font->face(), "Tiny Test");
  EXPECT_EQ(font->lineHeight(), 10);
  EXPECT_EQ(font->base(), 8);
  EXPECT_EQ(font->pageWidth(), 64);
  ASSERT_EQ(font->pages().size(), 1u);
  // The file names its page without a folder; the font gives it the folder of the .fnt file.
  EXPECT_EQ(font->pages()[0], fixture("tiny_0.png"));
  EXPECT_EQ(font->glyphCount(), 6u);

  const auto* zhe = font->glyph(U'Ж');
  ASSERT_NE(zhe, nullptr);
  EXPECT_EQ(zhe->x, 16);
  EXPECT_EQ(zhe->metrics.width, 6);
  EXPECT_EQ(zhe->metrics.xadvance, 7);
  // A character the font lacks gives null, not some replacement glyph, so callers must check.
  EXPECT_EQ(font->glyph(U'?'), nullptr);
  // Kerning depends on the order of the pair; a pair that is not listed gives 0.
  EXPECT_EQ(font->kerning(U'A', U'B'), -1);
  EXPECT_EQ(font->kerning(U'B', U'A'), 0);
  EXPECT_EQ(BitmapFont::load(fixture("tiny.fnt")), font);  // parsed once
}

TEST(BitmapFont, MalformedOrTruncatedFilesFailWithAReason) {
  std::string good = fixtureText();
  // The line must match the fixture to the letter, newline included: if find() misses, erase()
  // throws.
  auto without = [&](const std::string& line) {
    std::string text = good;
    text.erase(text.find(line), line.size());
    return text;
  };
  // With a page 64 wide, x=60 and width=9 end at 69, outside it. With x=2147483647 the sum of x
  // and width does not fit a 32-bit int, and the glyph must still be refused. The PNG bytes are
  // given with their length, 10, because a plain literal would end at the first zero byte.
  struct Case {
    std::string text;
    std::string reason;
  } cases[] = {
      {"", "no common line"},
      {good.substr(0, good.find("char id=66")), "cut short"},
      {without("page id=0 file=\"tiny_0.png\"\n"), "page is missing"},
      {without("common lineHeight=10 base=8 scaleW=64 scaleH=32 pages=1 packed=0\n"), "before common"},
      {good + "char id=70 x=60 y=0 width=9 height=8 xoffset=0 yoffset=0 xadvance=9 page=0\n", "outside its page"},
      {good + "char id=70 x=2147483647 y=0 width=5 height=8 xoffset=0 yoffset=0 xadvance=9\n", "outside its page"},
      {good + "char id=71 x=0 y=0 width=1 height=1 xoffset=0 yoffset=0 xadvance=1 page=2\n", "page that does not"},
      {good + "char id=72 x=zero y=0 width=1 height=1 xoffset=0 yoffset=0 xadvance=1\n", "bad number for x"},
      {good + "char id=73 x=0 y=0\n", "missing width"},
      {"info face=\"open\ncommon lineHeight=10 base=8 scaleW=64 scaleH=32 pages=1\n", "unclosed quote"},
      {"common lineHeight=0 base=8 scaleW=64 scaleH=32 pages=1\n", "impossible"},
      {std::string("\x89PNG\r\n\x1a\n\0\0", 10), "unknown line"},
      // A glyph on page 1 of two, then fewer pages: the glyph would point past the list.
      {"common lineHeight=10 base=8 scaleW=64 scaleH=32 pages=2\npage id=0 file=\"a.png\"\npage id=1 file=\"b.png\"\n"
       "char id=65 x=0 y=0 width=5 height=8 xoffset=0 yoffset=0 xadvance=6 page=1\n"
       "common lineHeight=10 base=8 scaleW=64 scaleH=32 pages=1\npage id=0 file=\"a.png\"\n",
       "second common"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_EQ(BitmapFont::parse(c.text, "", &error), nullptr) << c.reason;
    // Looks for a part of the message, so the rest of its wording may change.
    EXPECT_NE(error.find(c.reason), std::string::npos) << "got: " << error;
  }
}

TEST(BitmapFont, LoadingABrokenFileLogsWhy) {
  TempDir dir;
  std::string good = fixtureText();
  std::string cut = putFile(dir, "cut.fnt", good.substr(0, good.size() / 2));
  // Capturing starts once the cut file is written, so the two lines expected below come from the
  // two loads, in their order.
  LogCapture log;
  EXPECT_EQ(BitmapFont::load(cut), nullptr);
  EXPECT_EQ(BitmapFont::load(dir.file("absent.fnt")), nullptr);
  const auto& lines = log.lines;
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("cut.fnt"), std::string::npos);
  EXPECT_NE(lines[0].find("cut short"), std::string::npos);
  EXPECT_NE(lines[1].find("absent.fnt"), std::string::npos);
}
