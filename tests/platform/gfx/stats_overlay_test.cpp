/*
 * Checks that the figures on the stats overlay match what the renderer really did, without
 * counting the overlay itself. A scene with a known number of batches is drawn offscreen first to
 * get the draw calls, then through a recording renderer to get the nodes. The overlay is switched
 * on after that and its figures are compared with those two numbers, its text with the frame
 * before, and its box and glyphs with pixels read back.
 */
#include "platform/scene/stats_overlay.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/gfx/offscreen.h"
#include "platform/render/null_renderer.h"
#include "platform/resources/texture.h"
#include "platform/scene/draw_node.h"
#include "platform/scene/scene.h"
#include "platform/scene/sprite.h"

namespace platform {
namespace {

// A 4 x 4 picture takes 64 bytes, four per pixel. All start at 255, then each pixel's first byte
// is set to the given red, which leaves it opaque.
Texture* plainTexture(uint8_t red) {
  Image image;
  image.width = image.height = 4;
  image.pixels.assign(4 * 4 * 4, 255);
  for (size_t i = 0; i < image.pixels.size(); i += 4) image.pixels[i] = red;
  return Texture::create(std::move(image));
}

// Two textures taking turns and a shape: four batches, six nodes with the scene.
Scene* sceneOfFourBatches() {
  Scene* scene = Scene::create();
  Texture* a = plainTexture(10);
  Texture* b = plainTexture(200);
  // The order a, b, a keeps the first and third sprites from sharing a batch, though they use the
  // same texture.
  for (Texture* texture : {a, b, a}) {
    Sprite* sprite = Sprite::createWithTexture(texture);
    sprite->setPosition(50, 50);
    scene->addChild(sprite);
  }
  DrawNode* shape = DrawNode::create();
  shape->drawSolidRect({0, 0}, {10, 10}, Color4F(1, 0, 0, 1));
  Node* group = Node::create();
  group->addChild(shape);
  scene->addChild(group);
  return scene;
}

TEST(StatsOverlay, ItsFiguresAreTheRenderersOwnWithItselfLeftOut) {
  test::Offscreen offscreen(180, 320);
  ASSERT_TRUE(offscreen.ready());
  Director& director = *Director::getInstance();
  director.runWithScene(sceneOfFourBatches());
  director.step(0);
  int sceneCalls = offscreen.renderer->drawCalls();
  ASSERT_EQ(sceneCalls, 4);
  EXPECT_EQ(director.getLastFrameStats().drawCalls, sceneCalls);
  NullRenderer recorder;
  director.setRenderer(&recorder);
  director.step(0);
  int sceneNodes = int(recorder.visited().size());
  EXPECT_EQ(director.getLastFrameStats().nodes, sceneNodes);
  // The real renderer must be back before the next step, since the checks below read its draw
  // calls and its pixels.
  director.setRenderer(offscreen.renderer.get());

  offscreen.renderer->setClearColor(Color4F(0.8f, 0.8f, 0.8f, 1));
  director.setDisplayStats(true);
  director.step(0);
  FrameStats first = director.getLastFrameStats();
  // A second step is needed because the overlay shows the previous frame's figures, so its text
  // can now be compared with the first.
  director.step(0);
  FrameStats second = director.getLastFrameStats();
  for (const FrameStats& stats : {first, second}) {
    EXPECT_EQ(stats.drawCalls, sceneCalls);
    EXPECT_EQ(stats.nodes, sceneNodes);
    EXPECT_GT(stats.submissionSeconds, 0);
  }
  EXPECT_EQ(offscreen.renderer->drawCalls(), sceneCalls + 1);  // the overlay in one call of its own
  // It shows the frame before the one it is drawn in.
  ASSERT_NE(director.getStatsOverlay(), nullptr);
  EXPECT_EQ(director.getStatsOverlay()->text(), StatsOverlay::textOf(first));

  Image frame = offscreen.renderer->readFrame();
  auto folder = std::filesystem::path(STARLOOM_BINARY_DIR) / "screenshots";
  std::filesystem::create_directories(folder);
  std::string error;
  EXPECT_TRUE(offscreen.renderer->saveFrameAsPng((folder / "stats_overlay.png").string(), error)) << error;
  // A dark box in the bottom-left corner (its margin at x 1) with white glyphs in it.
  const uint8_t* margin = test::pixelAt(frame, 1, 15);
  // The clear colour of 0.8 is 204 per channel, 612 in sum, so a sum under 330 means the box was
  // drawn here.
  EXPECT_LT(margin[0] + margin[1] + margin[2], 3 * 110);
  int lit = 0;
  for (int y = 0; y < 20; ++y) {
    // The cleared background has blue at 204, so it does not count as lit.
    for (int x = 0; x < 60; ++x) lit += test::pixelAt(frame, x, y)[2] == 255;
  }
  EXPECT_GT(lit, 20);

  director.setDisplayStats(false);
  director.step(0);
  EXPECT_EQ(offscreen.renderer->drawCalls(), sceneCalls);
}

TEST(StatsOverlay, TextOfTheFigures) {
  FrameStats stats;
  stats.logicSeconds = 0.0004;
  stats.submissionSeconds = 0.0038;
  stats.drawCalls = 12;
  stats.nodes = 345;
  // Logic and submission time are added: 0.4 ms + 3.8 ms = 4.2 ms.
  EXPECT_EQ(StatsOverlay::textOf(stats), "4.2 ms\n12 draws\n345 nodes");
}

}  // namespace
}  // namespace platform
