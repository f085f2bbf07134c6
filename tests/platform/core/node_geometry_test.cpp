/*
 * Checks where a node's position, anchor, scale and rotation put its points, first in the parent's
 * space and then through a chain of parents in the world's. Rotation is given in degrees and runs
 * clockwise with y pointing up. Conversions are tried in both directions with the same points, so
 * each pair must undo the other.
 */
#include <gtest/gtest.h>

#include "director_fixture.h"
#include "platform/scene/node.h"

namespace platform::testing {
namespace {

// Turns go through sine and cosine in floating point, so a quarter turn does not land exactly on
// whole numbers; hence the tolerance.
void expectNear(const Vec2& actual, const Vec2& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3) << "x";
  EXPECT_NEAR(actual.y, expected.y, 1e-3) << "y";
}

void expectNear(const Rect& actual, const Rect& expected) {
  expectNear(actual.origin, expected.origin);
  EXPECT_NEAR(actual.size.width, expected.size.width, 1e-3);
  EXPECT_NEAR(actual.size.height, expected.size.height, 1e-3);
}

using NodeGeometry = DirectorTest;

// A 40 × 20 node at (100, 100): where its right-middle point lands and its
// bounding box in the parent, for turns, anchors and scales.
TEST_F(NodeGeometry, RotationIsClockwiseAboutTheAnchor) {
  // The anchor is the point that sits at (100, 100), and scale comes before rotation. For 90
  // degrees, anchor (0, 0) and scale (2, 1), the point (40, 10) is scaled to (80, 10), turned
  // clockwise to (10, -80) and moved to (110, 20).
  struct Case {
    float degrees;
    Vec2 anchor;
    float scaleX, scaleY;
    Vec2 rightMiddle;  // local (40, 10) in parent coordinates
    Rect box;
  } cases[] = {
      {0, {0, 0}, 1, 1, {140, 110}, {100, 100, 40, 20}},
      {0, {0.5f, 0.5f}, 1, 1, {120, 100}, {80, 90, 40, 20}},
      {90, {0.5f, 0.5f}, 1, 1, {100, 80}, {90, 80, 20, 40}},    // right turns down
      {-90, {0.5f, 0.5f}, 1, 1, {100, 120}, {90, 80, 20, 40}},  // counter-clockwise: up
      {180, {0, 0}, 1, 1, {60, 90}, {60, 80, 40, 20}},
      {90, {0, 0}, 2, 1, {110, 20}, {100, 20, 20, 80}},
      {0, {1, 1}, 0.5f, 3, {100, 70}, {80, 40, 20, 60}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.degrees);
    Node* node = addNode();
    node->setContentSize({40, 20});
    node->setPosition(100, 100);
    node->setAnchorPoint(c.anchor);
    node->setScale(c.scaleX, c.scaleY);
    node->setRotation(c.degrees);
    expectNear(node->getNodeToParentTransform().apply(Vec2(40, 10)), c.rightMiddle);
    expectNear(node->getBoundingBox(), c.box);
  }
}

TEST_F(NodeGeometry, UniformScaleReplacesBothAxes) {
  Node* node = addNode();
  node->setScaleX(2);
  node->setScaleY(3);
  node->setScale(0.5f);
  EXPECT_EQ(node->getScaleX(), 0.5f);
  EXPECT_EQ(node->getScaleY(), 0.5f);
  EXPECT_EQ(node->getScale(), 0.5f);
}

TEST_F(NodeGeometry, PositionZRidesAlongWithoutMovingTheDrawing) {
  Node* node = addNode();
  node->setPosition3D({3, 4, 5});
  EXPECT_EQ(node->getPosition(), Vec2(3, 4));
  EXPECT_EQ(node->getPositionZ(), 5);
  // Setting the position in two dimensions leaves z alone, so the 5 from before is still there.
  node->setPosition(7, 8);
  EXPECT_EQ(node->getPosition3D(), Vec3(7, 8, 5));
  EXPECT_EQ(node->getNodeToParentTransform().apply(Vec2()), Vec2(7, 8));
}

TEST_F(NodeGeometry, WorldConversionsGoThroughEveryParent) {
  Node* outer = addNode();
  outer->setPosition(100, 50);
  outer->setScale(2);
  Node* inner = addNode(outer);
  inner->setContentSize({10, 10});
  inner->setAnchorPoint({0.5f, 0.5f});
  inner->setPosition(10, 0);
  inner->setRotation(90);

  // Measured from the anchor (5, 5) the point is (5, 0). The turn makes it (0, -5), the position
  // (10, -5), the outer scale (20, -10) and the outer position (120, 40).
  expectNear(inner->convertToWorldSpace(Vec2(10, 5)), {120, 40});
  expectNear(inner->convertToNodeSpace(Vec2(120, 40)), {10, 5});
  // The AR variants count from the anchor and not from the node's corner, so (0, 0) is the node's
  // position: (10, 0) × 2 + (100, 50).
  expectNear(inner->convertToWorldSpaceAR(Vec2()), {120, 50});  // the anchor
  expectNear(inner->convertToNodeSpaceAR(Vec2(120, 50)), {0, 0});
  // Moving the parent moves the child's world position (no stale cache).
  outer->setPosition(0, 0);
  expectNear(inner->convertToWorldSpaceAR(Vec2()), {20, 0});
}

}  // namespace
}  // namespace platform::testing
