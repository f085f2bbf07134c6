#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "platform/gfx/offscreen.h"
#include "platform/gfx/tiles_fixture.h"
#include "platform/scene/draw_node.h"
#include "platform/scene/nine_patch.h"
#include "platform/scene/scene.h"

namespace platform {
namespace {

using Rgba = std::array<int, 4>;
constexpr Rgba kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kWhite{255, 255, 255, 255}, kClear{0, 0, 0, 0};

Rgba rgba(const Image& image, int x, int y) {
  const uint8_t* p = test::pixelAt(image, x, y);
  return {p[0], p[1], p[2], p[3]};
}

class PixelTest : public test::TilesSheetTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(gl.ready());
    TilesSheetTest::SetUp();
    if (HasFatalFailure()) return;
    gl.renderer->setClearColor(Color4F(0, 0, 0, 0));
    scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
  }
  Sprite* add(Sprite* node, float x, float y) {
    node->setAnchorPoint(Vec2::zero());
    node->setPosition(x, y);
    scene->addChild(node);
    return node;
  }

  test::Offscreen gl{64, 64};
  Scene* scene = nullptr;
};

TEST_F(PixelTest, SpritesLandOnTheirPixels) {
  add(Sprite::createWithSpriteFrameName("red.png"), 4, 4);          // 16 x 16
  add(Sprite::createWithSpriteFrameName("green_trim.png"), 32, 4);  // 8 x 8 inside 16 x 16
  Image frame = gl.frame();
  EXPECT_EQ(rgba(frame, 4, 4), kRed);
  EXPECT_EQ(rgba(frame, 19, 19), kRed);
  EXPECT_EQ(rgba(frame, 20, 20), kClear);
  // Offset (2, -2): the trimmed square is centred on (10, 6) of the node, y up.
  EXPECT_EQ(rgba(frame, 32 + 6, 4 + 2), kGreen);
  EXPECT_EQ(rgba(frame, 32 + 13, 4 + 9), kGreen);
  EXPECT_EQ(rgba(frame, 32 + 5, 4 + 2), kClear);
  EXPECT_EQ(rgba(frame, 32 + 6, 4 + 10), kClear);
  EXPECT_EQ(gl.renderer->drawCalls(), 1);  // one sheet, one batch
}

TEST_F(PixelTest, BatchesBreakOnlyWhereTheTextureChanges) {
  // Two of the sheet, a picture of its own, two of the sheet again.
  add(Sprite::createWithSpriteFrameName("red.png"), 0, 0);
  add(Sprite::createWithSpriteFrameName("half.png"), 20, 0);
  Sprite* own = add(Sprite::create("tiny.webp"), 40, 0);
  ASSERT_NE(own, nullptr);
  add(Sprite::createWithSpriteFrameName("red.png"), 0, 20);
  add(Sprite::createWithSpriteFrameName("frame9.png"), 20, 20);
  Image frame = gl.frame();
  EXPECT_EQ(gl.renderer->drawCalls(), 3);
  EXPECT_EQ(rgba(frame, 40, 1), kRed);  // the WebP's top-left pixel, drawn in its turn
  EXPECT_EQ(rgba(frame, 1, 21), kRed);
}

TEST_F(PixelTest, RotatedFramesAreTurnedBackAndFlipsMirror) {
  // 16 x 8 as drawn: left half blue, right half white.
  add(Sprite::createWithSpriteFrameName("blue_rot.png"), 0, 0);
  Sprite* flipped = add(Sprite::createWithSpriteFrameName("blue_rot.png"), 0, 20);
  flipped->setFlippedX(true);
  // Turned a quarter clockwise about its centre at (40, 40): the left half ends on top.
  Sprite* turned = add(Sprite::createWithSpriteFrameName("blue_rot.png"), 40, 40);
  turned->setAnchorPoint(Vec2(0.5f, 0.5f));
  turned->setRotation(90);
  Image frame = gl.frame();
  EXPECT_EQ(rgba(frame, 2, 4), kBlue);
  EXPECT_EQ(rgba(frame, 13, 4), kWhite);
  EXPECT_EQ(rgba(frame, 2, 24), kWhite);
  EXPECT_EQ(rgba(frame, 13, 24), kBlue);
  EXPECT_EQ(rgba(frame, 40, 45), kBlue);
  EXPECT_EQ(rgba(frame, 40, 34), kWhite);
  EXPECT_EQ(rgba(frame, 45, 40), kClear);  // 8 wide now, from 36 to 44
}

TEST_F(PixelTest, ColourAndOpacityMultiplyPremultipliedTexels) {
  Sprite* tinted = add(Sprite::createWithSpriteFrameName("red.png"), 0, 0);
  tinted->setColor(Color3B(128, 255, 255));
  Sprite* faded = add(Sprite::createWithSpriteFrameName("red.png"), 20, 0);
  faded->setOpacity(128);
  add(Sprite::createWithSpriteFrameName("half.png"), 40, 0);  // white at half coverage
  Image frame = gl.frame();
  EXPECT_NEAR(rgba(frame, 5, 5)[0], 128, 1);
  EXPECT_NEAR(rgba(frame, 25, 5)[0], 128, 1);
  EXPECT_NEAR(rgba(frame, 25, 5)[3], 128, 1);
  Rgba half = rgba(frame, 41, 1);
  EXPECT_NEAR(half[0], 128, 1);  // stored premultiplied: colour never exceeds alpha
  EXPECT_NEAR(half[3], 128, 1);
}

TEST_F(PixelTest, NinePatchStretchesItsCentreOnly) {
  // frame9: 8-pixel red corners, green edges, blue centre; stretched to 48 x 32.
  NinePatch* patch = NinePatch::create("frame9.png");
  ASSERT_NE(patch, nullptr);
  patch->setContentSize(Size(48, 32));
  add(patch, 8, 8);
  Image frame = gl.frame();
  EXPECT_EQ(rgba(frame, 8, 8), kRed);
  EXPECT_EQ(rgba(frame, 15, 15), kRed);   // corner keeps 8 x 8
  EXPECT_EQ(rgba(frame, 16, 8), kGreen);  // bottom edge starts right after it
  EXPECT_EQ(rgba(frame, 47, 15), kGreen);
  EXPECT_EQ(rgba(frame, 48, 8), kRed);    // bottom-right corner: the last 8 columns
  EXPECT_EQ(rgba(frame, 8, 16), kGreen);  // left edge
  EXPECT_EQ(rgba(frame, 30, 24), kBlue);  // centre
  EXPECT_EQ(rgba(frame, 55, 39), kRed);   // top-right corner
  EXPECT_EQ(rgba(frame, 56, 40), kClear);
}

TEST_F(PixelTest, DrawNodeShapes) {
  DrawNode* shapes = DrawNode::create();
  scene->addChild(shapes);
  shapes->drawSolidRect(Vec2(0, 0), Vec2(10, 10), Color4F(0, 0, 1, 1));
  const Vec2 square[4] = {{20, 4}, {40, 4}, {40, 24}, {20, 24}};
  shapes->drawPolygon(square, 4, Color4F(0, 1, 0, 1), 4, Color4F(1, 0, 0, 1));
  shapes->drawSegment(Vec2(10, 40), Vec2(30, 40), 3, Color4F(1, 1, 1, 1));
  shapes->setLineWidth(4);
  shapes->drawLine(Vec2(40, 50), Vec2(60, 50), Color4F(0, 1, 0, 1));
  Image frame = gl.frame();
  EXPECT_EQ(rgba(frame, 0, 0), kBlue);
  EXPECT_EQ(rgba(frame, 9, 9), kBlue);
  EXPECT_EQ(rgba(frame, 10, 10), kClear);
  EXPECT_EQ(rgba(frame, 30, 14), kGreen);  // fill
  EXPECT_EQ(rgba(frame, 20, 14), kRed);    // border straddles the outline
  EXPECT_EQ(rgba(frame, 18, 14), kRed);
  EXPECT_EQ(rgba(frame, 17, 14), kClear);
  EXPECT_EQ(rgba(frame, 20, 40), kWhite);
  EXPECT_EQ(rgba(frame, 32, 40), kWhite);  // round end beyond the end point
  EXPECT_EQ(rgba(frame, 20, 44), kClear);
  EXPECT_EQ(rgba(frame, 40, 48), kGreen);  // the line: 4 wide about y = 50
  EXPECT_EQ(rgba(frame, 59, 51), kGreen);
  EXPECT_EQ(rgba(frame, 50, 52), kClear);
  EXPECT_EQ(rgba(frame, 60, 50), kClear);  // square end: not drawn past its point

  shapes->clear();
  shapes->drawSolidRect(Vec2(0, 0), Vec2(10, 10), Color4F(1, 1, 1, 1));
  shapes->setOpacity(200);
  frame = gl.frame();
  EXPECT_NEAR(rgba(frame, 5, 5)[0], 200, 1);
  EXPECT_NEAR(rgba(frame, 5, 5)[3], 200, 1);
  EXPECT_EQ(rgba(frame, 30, 14), kClear);
}

TEST_F(PixelTest, PolygonsFanFromTheirFirstPoint) {
  // Three quarters of a disc about (32, 32), centre first: not convex.
  std::vector<Vec2> sector{{32, 32}};
  for (int k = 0; k <= 12; ++k) {
    float a = -270.0f * k / 12 * 3.14159265f / 180;
    sector.push_back({32 + 24 * std::cos(a), 32 + 24 * std::sin(a)});
  }
  DrawNode* shapes = DrawNode::create();
  scene->addChild(shapes);
  shapes->drawPolygon(sector.data(), int(sector.size()), Color4F(0, 0, 1, 1), 0, Color4F(0, 0, 1, 1));
  Image frame = gl.frame();
  EXPECT_EQ(rgba(frame, 44, 30), kBlue);  // just past the start, along x
  EXPECT_EQ(rgba(frame, 32, 20), kBlue);  // a quarter clockwise
  EXPECT_EQ(rgba(frame, 20, 32), kBlue);  // half
  EXPECT_EQ(rgba(frame, 40, 40), kClear);  // the quarter left open
}

}  // namespace
}  // namespace platform
