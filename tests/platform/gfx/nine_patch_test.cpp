#include "platform/scene/nine_patch.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Column widths and row heights (top to bottom) of the content the nine
// pieces cover.
struct Layout {
  std::vector<float> columns, rows;
};

Layout layoutOf(const std::vector<NinePatchPiece>& pieces) {
  Layout out;
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (i < 3) out.columns.push_back(pieces[i].target.size.width);
    if (i % 3 == 0) out.rows.push_back(pieces[i].target.size.height);
  }
  return out;
}

TEST(NinePatchGeometry, CornersKeepTheirSizeAndTheCentreStretches) {
  struct Case {
    Size frame;
    Rect insets;
    Size content;
    Layout expected;
  };
  const Case cases[] = {
      // Default insets: a third of each side.
      {{24, 24}, Rect::zero(), {24, 24}, {{8, 8, 8}, {8, 8, 8}}},
      {{24, 24}, Rect::zero(), {100, 40}, {{8, 84, 8}, {8, 24, 8}}},
      // Insets (10, 20, 20, 40) on a 40 x 80 frame: caps 10 wide, 20 high.
      {{40, 80}, Rect(10, 20, 20, 40), {200, 50}, {{10, 180, 10}, {20, 10, 20}}},
      // Uneven caps: left 4, right 12; top 6, bottom 2.
      {{40, 20}, Rect(4, 6, 24, 12), {60, 30}, {{4, 44, 12}, {6, 22, 2}}},
      // Smaller than both caps: they shrink in proportion, no centre.
      {{24, 24}, Rect::zero(), {8, 24}, {{4, 4}, {8, 8, 8}}},
      // Insets outside the frame fall back to the default.
      {{30, 30}, Rect(20, 20, 20, 20), {30, 30}, {{10, 10, 10}, {10, 10, 10}}},
  };
  for (const auto& c : cases) {
    auto pieces = ninePatchPieces(c.frame, c.insets, c.content);
    Layout got = layoutOf(pieces);
    if (c.expected.columns.size() == 2) {  // the centre column vanished
      ASSERT_EQ(pieces.size(), 6u);
      EXPECT_FLOAT_EQ(pieces[0].target.size.width, 4);
      EXPECT_FLOAT_EQ(pieces[1].target.origin.x, 4);
      continue;
    }
    EXPECT_EQ(got.columns, c.expected.columns) << c.content.width;
    EXPECT_EQ(got.rows, c.expected.rows) << c.content.height;
    // The pieces tile the content exactly: bottom-right corner last.
    const Rect& last = pieces.back().target;
    EXPECT_FLOAT_EQ(last.getMaxX(), c.content.width);
    EXPECT_FLOAT_EQ(last.getMinY(), 0);
    EXPECT_FLOAT_EQ(pieces.front().target.getMaxY(), c.content.height);
  }
}

TEST(NinePatchGeometry, SourcesCutTheFrameAtTheInsets) {
  auto pieces = ninePatchPieces({40, 80}, Rect(10, 20, 20, 40), {100, 100});
  ASSERT_EQ(pieces.size(), 9u);
  EXPECT_EQ(pieces[0].source, Rect(0, 0, 10, 20));    // top-left corner
  EXPECT_EQ(pieces[4].source, Rect(10, 20, 20, 40));  // centre
  EXPECT_EQ(pieces[8].source, Rect(30, 60, 10, 20));  // bottom-right corner
  EXPECT_EQ(pieces[0].target, Rect(0, 80, 10, 20));
}

}  // namespace
}  // namespace platform
