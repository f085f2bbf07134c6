// What a draw node reports of the shapes it holds.
#include <gtest/gtest.h>

#include "director_fixture.h"
#include "platform/scene/draw_node.h"

namespace platform::testing {
namespace {

using DrawNodeBounds = DirectorTest;

TEST_F(DrawNodeBounds, HoldEveryShapeDrawnAndNothingAfterClear) {
  DrawNode* node = DrawNode::create();
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->getDrawnBounds().size.width, 0);
  node->drawSolidRect({10, 20}, {30, 25}, Color4F::WHITE);
  node->drawSegment({40, 0}, {60, 0}, 2, Color4F::WHITE);  // round ends reach 2 past each side
  Rect bounds = node->getDrawnBounds();
  EXPECT_NEAR(bounds.getMinX(), 10, 1e-3);
  EXPECT_NEAR(bounds.getMaxX(), 62, 1e-3);
  EXPECT_NEAR(bounds.getMinY(), -2, 1e-3);
  EXPECT_NEAR(bounds.getMaxY(), 25, 1e-3);
  node->clear();
  EXPECT_EQ(node->getDrawnBounds().size.width, 0);
}

}  // namespace
}  // namespace platform::testing
