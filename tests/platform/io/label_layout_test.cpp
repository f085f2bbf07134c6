#include <gtest/gtest.h>

#include "platform/base/utf8.h"
#include "platform/resources/bitmap_font.h"
#include "platform/scene/label_layout.h"

using platform::TextAlignment;

namespace {

// The fixture font: line height 10; A and B advance 6 (A then B kerned by -1),
// Ж 7, Ё and ё 6, space 3; letters stand 8 high, 2 below the top of the line.
const platform::BitmapFont& tiny() {
  static auto font = platform::BitmapFont::load(std::string(STARLOOM_FIXTURES_DIR) + "/io/tiny.fnt");
  return *font;
}

platform::TextLayout layOut(const char* utf8, float width = 0, TextAlignment align = TextAlignment::Left) {
  return platform::layOutText(platform::decodeUtf8(utf8), tiny(), width, align);
}

std::vector<float> xs(const platform::TextLayout& layout) {
  std::vector<float> out;
  for (const auto& letter : layout.letters) out.push_back(letter.x);
  return out;
}

}  // namespace

TEST(LabelLayout, OneLineUsesAdvancesKerningAndOffsets) {
  auto layout = layOut("AB A");
  EXPECT_EQ(layout.lines, 1);
  EXPECT_FLOAT_EQ(layout.width, 20);  // 6 - 1 + 6 + 3 + 6
  EXPECT_FLOAT_EQ(layout.height, 10);
  EXPECT_EQ(xs(layout), (std::vector<float>{0, 5, 14}));
  EXPECT_FLOAT_EQ(layout.letters[0].y, 0);  // 10 - (2 + 8)
  EXPECT_EQ(layout.letters[2].index, 3u);  // the space counts but has no letter
}

TEST(LabelLayout, WrapsBetweenWordsAndBreaksLongWords) {
  struct Case {
    const char* text;
    float width;
    int lines;
    std::vector<float> x;
  } cases[] = {
      {"AB AB", 15, 2, {0, 5, 0, 5}},        // the second word moves down whole
      {"AB AB", 25, 1, {0, 5, 14, 19}},      // exactly fits
      {"AAAAA", 14, 3, {0, 6, 0, 6, 0}},     // longer than a line: broken between letters
      {"A    B", 10, 2, {0, 0}},             // spaces at a break are dropped
      {"  A", 20, 1, {6}},                   // leading spaces of a paragraph stay
      {"A\n\nB", 0, 3, {0, 0}},
      {"", 0, 0, {}},
  };
  for (const auto& c : cases) {
    auto layout = layOut(c.text, c.width);
    EXPECT_EQ(layout.lines, c.lines) << c.text << " at " << c.width;
    EXPECT_EQ(xs(layout), c.x) << c.text << " at " << c.width;
    EXPECT_FLOAT_EQ(layout.height, 10.0f * c.lines) << c.text;
  }
}

TEST(LabelLayout, ContentIsTheWrapWidthOrTheWidestLine) {
  EXPECT_FLOAT_EQ(layOut("AB AB", 15).width, 15);
  EXPECT_FLOAT_EQ(layOut("A\nAAA").width, 18);
  EXPECT_FLOAT_EQ(layOut("", 40).width, 40);
}

TEST(LabelLayout, LinesAlignWithinTheContent) {
  // Lines "AAA" (18) and "A" (6) in a content 18 wide.
  struct Case {
    TextAlignment align;
    float second;
  } cases[] = {{TextAlignment::Left, 0}, {TextAlignment::Center, 6}, {TextAlignment::Right, 12}};
  for (const auto& c : cases) {
    auto layout = layOut("AAA\nA", 0, c.align);
    ASSERT_EQ(layout.letters.size(), 4u);
    EXPECT_FLOAT_EQ(layout.letters[0].x, 0);
    EXPECT_FLOAT_EQ(layout.letters[3].x, c.second) << static_cast<int>(c.align);
  }
  // Wrapping: each line centres in the wrap width.
  auto wrapped = layOut("AB AB", 15, TextAlignment::Center);
  EXPECT_EQ(xs(wrapped), (std::vector<float>{2, 7, 2, 7}));
}

TEST(LabelLayout, CyrillicLettersKeepTheirCharacterIndex) {
  auto layout = layOut("Ж\nЁё?A");
  ASSERT_EQ(layout.letters.size(), 4u);  // '?' is not in the font: skipped
  EXPECT_EQ(layout.letters[0].code, U'Ж');
  EXPECT_FLOAT_EQ(layout.letters[0].y, 10);  // first of two lines
  EXPECT_EQ(layout.letters[1].index, 2u);
  EXPECT_FLOAT_EQ(layout.letters[1].y, 0);   // Ё fills its line
  EXPECT_EQ(layout.letters[2].index, 3u);
  EXPECT_FLOAT_EQ(layout.letters[2].x, 7);   // ё: pen 6 + offset 1
  EXPECT_EQ(layout.letters[3].index, 5u);
  EXPECT_FLOAT_EQ(layout.letters[3].x, 12);
}
