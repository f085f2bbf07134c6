/*
 * Checks the arithmetic of the rectangle, transform and colour types with inputs small enough to
 * work out by hand. Results are compared exactly where the numbers allow it and with a tolerance
 * where float rounding comes in.
 */
#include <gtest/gtest.h>

#include "platform/base/affine_transform.h"
#include "platform/base/color.h"
#include "platform/base/rect.h"

namespace platform {
namespace {

// The rectangle spans x 10 to 40 and y 20 to 60 with both ends inside, so two corners count and
// 60.1 does not.
TEST(Rect, ContainsPointCountsTheBorder) {
  Rect r(10, 20, 30, 40);
  struct Case {
    Vec2 p;
    bool inside;
  } cases[] = {{{10, 20}, true},    {{40, 60}, true},     {{25, 40}, true},
               {{9.9f, 30}, false}, {{25, 60.1f}, false}, {{41, 21}, false}};
  for (const auto& c : cases) EXPECT_EQ(r.containsPoint(c.p), c.inside) << c.p.x << "," << c.p.y;
}

// Intersection must give the same answer from both sides. The union also covers the gap between
// rectangles that do not meet: 0 to 10 and 11 to 13 give 0 to 13.
TEST(Rect, IntersectsAndUnion) {
  Rect a(0, 0, 10, 10);
  struct Case {
    Rect b;
    bool intersects;
    Rect united;
  } cases[] = {
      {{5, 5, 10, 10}, true, {0, 0, 15, 15}},
      {{10, 0, 5, 5}, true, {0, 0, 15, 10}},  // shared edge
      {{11, 11, 2, 2}, false, {0, 0, 13, 13}},
      {{-5, 2, 2, 2}, false, {-5, 0, 15, 10}},
      {{2, 2, 2, 2}, true, {0, 0, 10, 10}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(a.intersectsRect(c.b), c.intersects);
    EXPECT_EQ(c.b.intersectsRect(a), c.intersects);
    EXPECT_EQ(a.unionWithRect(c.b), c.united);
  }
}

TEST(AffineTransform, ConcatAppliesFirstThenSecond) {
  AffineTransform scale{2, 0, 0, 2, 0, 0};
  AffineTransform move = AffineTransform::translation(5, 1);
  Vec2 p(1, 1);
  // Scaling first takes (1, 1) to (2, 2) and then to (7, 3). Moving first gives (6, 2) and then
  // (12, 4).
  EXPECT_EQ(AffineTransform::concat(scale, move).apply(p), Vec2(7, 3));
  EXPECT_EQ(AffineTransform::concat(move, scale).apply(p), Vec2(12, 4));
}

TEST(AffineTransform, InvertUndoes) {
  AffineTransform t{0.6f, -0.8f, 1.6f, 1.2f, 3, -7};  // rotation with uneven scale and a move
  Vec2 p(4, -2);
  Vec2 back = t.inverted().apply(t.apply(p));
  EXPECT_NEAR(back.x, p.x, 1e-4);
  EXPECT_NEAR(back.y, p.y, 1e-4);
  // This matrix has determinant 0 and no inverse; the result is the identity instead of a division
  // by zero.
  EXPECT_EQ((AffineTransform{0, 0, 0, 0, 1, 1}).inverted(), AffineTransform::identity());
}

TEST(AffineTransform, AppliesToSizesAndRects) {
  AffineTransform t{2, 0, 0, 3, 10, 10};
  EXPECT_EQ(t.apply(Size(1, 1)), Size(2, 3));  // no translation for sizes
  EXPECT_EQ(t.apply(Rect(1, 1, 2, 2)), Rect(12, 13, 4, 6));
  AffineTransform quarterTurn{0, -1, 1, 0, 0, 0};  // clockwise
  // The turn maps (x, y) to (y, -x), so the corner (4, 2) lands on (2, -4). The result is given by
  // its lowest corner again, with a positive size.
  EXPECT_EQ(quarterTurn.apply(Rect(0, 0, 4, 2)), Rect(0, -4, 2, 4));
}

TEST(Color, ConversionsRoundAndClamp) {
  // 0.5 × 255 is 127.5 and rounds up to 128. Values outside 0 to 1 are clamped first, so 2 gives
  // 255 and -1 gives 0.
  EXPECT_EQ(Color4B(Color4F(1, 0.5f, 0, 1)), Color4B(255, 128, 0, 255));
  EXPECT_EQ(Color4B(Color4F(2, -1, 0.2f, 0.5f)), Color4B(255, 0, 51, 128));
  Color4F f(Color4B(255, 0, 51, 102));
  EXPECT_FLOAT_EQ(f.r, 1);
  EXPECT_FLOAT_EQ(f.b, 0.2f);
  EXPECT_FLOAT_EQ(f.a, 0.4f);
  EXPECT_EQ(Color4B(Color3B(1, 2, 3)), Color4B(1, 2, 3, 255));
  EXPECT_FLOAT_EQ(Color4F(Color3B::WHITE, 0.25f).a, 0.25f);
}

}  // namespace
}  // namespace platform
