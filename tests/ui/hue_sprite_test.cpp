/*
 * Checks hue shifting at three levels: the matrix arithmetic against a closed form, the state each
 * node hands to the shader, and the pixels of a rendered frame. A node's hue and coeff are plain
 * fields that take effect through updateColorMatrix, while a change of opacity recomputes the
 * matrix by itself. set_design_tint sets and applies both fields in one call. The pixel tests line
 * nodes up in 16-pixel slots, draw one frame and sample each slot.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "platform/base/autorelease_pool.h"
#include "platform/gfx/offscreen.h"
#include "platform/render/program_cache.h"
#include "platform/resources/file_utils.h"
#include "platform/resources/sprite_frame_cache.h"
#include "platform/resources/texture.h"
#include "platform/resources/texture_cache.h"
#include "platform/scene/scene.h"
#include "ui/hue_matrix.h"
#include "ui/sprite_with_hue.h"

namespace {

using Matrix = std::array<std::array<float, 3>, 3>;

// Copies a C array into a value that can be returned and passed to expect_near.
Matrix of(const float m[3][3]) {
  Matrix out;
  for (int i = 0; i < 3; ++i) std::copy(m[i], m[i] + 3, out[i].begin());
  return out;
}

// Rows (d, p, q), (q, d, p), (p, q, d).
Matrix closed_form_hue(float angle) {
  float c = std::cos(angle), s = std::sin(angle);
  // The three always add up to 1, so greys keep their value. At angle 0 they are 1, 0, 0; at π
  // they are -1/3, 2/3, 2/3, which is what the pixel test sees as red turned into green and blue.
  float d = (1 + 2 * c) / 3, p = (1 - c) / 3 + s / std::sqrt(3.0f), q = (1 - c) / 3 - s / std::sqrt(3.0f);
  return {{{d, p, q}, {q, d, p}, {p, q, d}}};
}

void expect_near(const Matrix& actual, const Matrix& expected, const char* what) {
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j)
      EXPECT_NEAR(actual[i][j], expected[i][j], 2e-6f) << what << " [" << i << "][" << j << "]";
  }
}

TEST(HueMatrix, TurnsAboutTheGreyAxis) {
  // Besides 0, 1 and π, these are the hues that the design tints use.
  for (float angle : {0.0f, 1.0f, 1.8f, 3.06f, std::numbers::pi_v<float>, 4.3f, 5.6f}) {
    float m[3][3];
    hueMatrix(m, angle);
    expect_near(of(m), closed_form_hue(angle), "hue");
  }
  float identity[3][3];
  hueMatrix(identity, 0);
  expect_near(of(identity), {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}, "angle 0");
}

TEST(HueMatrix, ProductIsBTimesAEvenInPlace) {
  float x[3][3], z[3][3], expected[3][3];
  // The squares of each pair add up to 1 (0.36 + 0.64 and 0.0784 + 0.9216), so both are true
  // rotations without calling sine or cosine.
  xRotateMat(x, 0.6f, 0.8f);
  zRotateMat(z, 0.28f, 0.96f);
  for (int i = 0; i < 3; ++i) {
    // The second argument's matrix stands on the left. The two rotations are about different axes
    // and do not commute, so a swapped order would give other numbers.
    for (int j = 0; j < 3; ++j) expected[i][j] = z[i][0] * x[0][j] + z[i][1] * x[1][j] + z[i][2] * x[2][j];
  }
  float into_a[3][3], into_b[3][3];
  std::copy(&x[0][0], &x[0][0] + 9, &into_a[0][0]);
  std::copy(&z[0][0], &z[0][0] + 9, &into_b[0][0]);
  // The result overwrites an input, here the first and below the second. A product written
  // straight into the output would read entries it had already replaced.
  matrixMult(into_a, z, into_a);
  matrixMult(x, into_b, into_b);
  expect_near(of(into_a), of(expected), "c = a");
  expect_near(of(into_b), of(expected), "c = b");

  premultiplyAlpha(expected, 0.5f);
  // Worked out afresh from the factors, since premultiplyAlpha has just scaled expected in place.
  EXPECT_FLOAT_EQ(expected[1][1], 0.5f * (z[1][0] * x[0][1] + z[1][1] * x[1][1] + z[1][2] * x[2][1]));
}

class HueSpriteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::FileUtils::instance().setSearchPaths({std::string(STARLOOM_FIXTURES_DIR) + "/gfx/"});
    ASSERT_TRUE(platform::SpriteFrameCache::instance().addSpriteFramesWithFile("tiles.plist"));
  }
  // Nodes and pooled objects go before the caches, so that their hold on frames and textures ends
  // first. The search path is cleared for the tests that follow.
  void TearDown() override {
    platform::Director::getInstance()->reset();
    platform::AutoreleasePool::current().clear();
    platform::SpriteFrameCache::instance().removeAll();
    platform::TextureCache::instance().removeAllTextures();
    platform::FileUtils::instance().setSearchPaths({});
  }
  static float uniform(const platform::Sprite* node, const char* name) {
    // Throws if the uniform was never set, so a missing one fails the test instead of reading as
    // 0.
    return node->getProgramState()->floatUniforms().at(name);
  }
};

TEST_F(HueSpriteTest, EachNodeHasItsOwnStateOverTheSharedProgram) {
  SpriteWithHue* first = SpriteWithHue::create("red.png");
  SpriteWithHue* second = SpriteWithHue::create("red.png");
  NinePatchWithHue* frame = NinePatchWithHue::create("frame9.png");
  ASSERT_TRUE(first && second && frame);
  platform::Program* shared = platform::ProgramCache::instance().find("hue_program");
  ASSERT_NE(shared, nullptr);
  for (platform::Sprite* node : {static_cast<platform::Sprite*>(first), static_cast<platform::Sprite*>(second),
                                 static_cast<platform::Sprite*>(frame)}) {
    ASSERT_NE(node->getProgramState(), nullptr);
    EXPECT_EQ(node->getProgramState()->program(), shared);
    EXPECT_FLOAT_EQ(uniform(node, "u_coeff"), 1);
    EXPECT_FLOAT_EQ(uniform(node, "u_alpha"), 1);
    // The matrix reaches the shader through a callback and not as a stored float, which is why
    // other tests read it from color_matrix.
    EXPECT_EQ(node->getProgramState()->uniformCallbacks().count("u_hue"), 1u);
  }
  // With a shared state, tinting one sprite would recolour the other.
  EXPECT_NE(first->getProgramState(), second->getProgramState());
  EXPECT_FLOAT_EQ(first->hue, 0);
  EXPECT_FLOAT_EQ(first->coeff, 1);
  EXPECT_EQ(first->getContentSize(), platform::Size(16, 16));
  EXPECT_EQ(frame->getCapInsets(), platform::Rect::zero());
  EXPECT_NE(shared->fragmentSource().find("u_coeff * (u_hue * t.rgb)"), std::string::npos);

  EXPECT_EQ(SpriteWithHue::create("no_such.png"), nullptr);
  EXPECT_EQ(NinePatchWithHue::create("no_such.png"), nullptr);
  EXPECT_EQ(SpriteWithHue::createWithSpriteFrame(nullptr), nullptr);
}

TEST_F(HueSpriteTest, OpacityChangesRecomputeMatrixAndAlpha) {
  auto* parent = platform::Node::create();
  // Without cascading, the parent's opacity would not reach the sprite and u_alpha would stay at
  // 1.
  parent->setCascadeOpacityEnabled(true);
  SpriteWithHue* node = SpriteWithHue::create("red.png");
  parent->addChild(node);
  node->hue = 1.8f;
  node->coeff = 0.6f;
  node->updateColorMatrix();
  EXPECT_FLOAT_EQ(uniform(node, "u_coeff"), 0.6f);

  // 51 / 255 = 0.2. Nothing is called on the sprite itself, so the new values show that it reacts
  // to an inherited change.
  parent->setOpacity(51);  // inherited: 0.2
  EXPECT_FLOAT_EQ(uniform(node, "u_alpha"), 0.2f);
  Matrix expected = closed_form_hue(1.8f);
  for (auto& row : expected) {
    // The opacity is multiplied into the matrix, but the coefficient is not; that one stays a
    // separate uniform.
    for (float& v : row) v *= 0.2f;
  }
  expect_near(of(node->color_matrix), expected, "faded");
  EXPECT_FLOAT_EQ(uniform(node, "u_coeff"), 0.6f);  // hue and coeff survive the fade
}

TEST_F(HueSpriteTest, DesignTints) {
  // Design 4 leaves the picture as drawn. Numbers past 4 keep the hue but still darken to 0.8.
  const struct {
    unsigned design;
    float hue, coeff;
  } cases[] = {
      {0, 4.3f, 0.8f}, {1, 5.6f, 0.8f}, {2, 1.8f, 0.6f}, {3, 3.06f, 0.7f}, {4, 0, 1}, {5, 0, 0.8f}, {1000, 0, 0.8f},
  };
  SpriteWithHue* sprite = SpriteWithHue::create("red.png");
  NinePatchWithHue* frame = NinePatchWithHue::create("frame9.png");
  for (const auto& c : cases) {
    set_design_tint(sprite, c.design);
    set_design_tint(frame, c.design);
    EXPECT_FLOAT_EQ(sprite->hue, c.hue) << "design " << c.design;
    EXPECT_FLOAT_EQ(frame->coeff, c.coeff) << "design " << c.design;
    EXPECT_FLOAT_EQ(uniform(frame, "u_coeff"), c.coeff) << "design " << c.design;
    expect_near(of(sprite->color_matrix), closed_form_hue(c.hue), "tint");
  }
  // The cast gives the null pointer a type to choose the function by.
  set_design_tint(static_cast<SpriteWithHue*>(nullptr), 2);  // nothing to tint
}

// Rendered: fixture "red.png" is opaque pure red.
class HuePixelTest : public HueSpriteTest {
 protected:
  void SetUp() override {
    // Checked before any texture is loaded, as nothing can be drawn without a target.
    ASSERT_TRUE(gl.ready());
    HueSpriteTest::SetUp();
    // A transparent clear colour makes places where nothing was drawn read as four zeros.
    gl.renderer->setClearColor(platform::Color4F(0, 0, 0, 0));
    scene = platform::Scene::create();
    platform::Director::getInstance()->runWithScene(scene);
  }
  template <class T>
  T* place(T* node, float x) {
    // With the anchor at the corner, x is the left edge of the node's slot.
    node->setAnchorPoint(platform::Vec2::zero());
    node->setPosition(x, 0);
    scene->addChild(node);
    return node;
  }
  static SpriteWithHue* red(float hue, float coeff) {
    SpriteWithHue* node = SpriteWithHue::create("red.png");
    node->hue = hue;
    node->coeff = coeff;
    node->updateColorMatrix();
    return node;
  }
  static void expect_pixel(const platform::Image& image, int x, std::array<int, 4> rgba, const char* what) {
    // Row 8 is the middle of the 16-pixel strip. One step per channel is allowed for rounding.
    const uint8_t* p = platform::test::pixelAt(image, x, 8);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(p[i], rgba[i], 1) << what << " channel " << i;
  }

  // Seven slots of 16 pixels. As a member it exists before SetUp and outlasts TearDown, so
  // textures are made and freed while the target is there.
  platform::test::Offscreen gl{112, 16};
  platform::Scene* scene = nullptr;
};

TEST_F(HuePixelTest, ColourFollowsHueCoefficientAndOpacityOnly) {
  SpriteWithHue* plain = place(red(0, 1), 0);
  plain->setColor(platform::Color3B::BLUE);  // no effect on a hue-shifted node
  place(red(std::numbers::pi_v<float>, 1), 16);
  place(red(std::numbers::pi_v<float>, 0.5f), 32);
  place(red(0, 1), 48)->setOpacity(51);
  place(red(0, 1), 64)->setOpacity(0);
  // frame9's corners are red; at 16 × 16 they cover the whole patch.
  for (float x : {80.0f, 96.0f}) {
    NinePatchWithHue* patch = place(NinePatchWithHue::create("frame9.png"), x);
    patch->setContentSize(platform::Size(16, 16));
    patch->hue = std::numbers::pi_v<float>;
    patch->updateColorMatrix();
    // Faded after the matrix was computed and without another call, so the nine-patch has to
    // recompute it by itself.
    if (x == 96) patch->setOpacity(0);
  }

  platform::Image frame = gl.frame();
  expect_pixel(frame, 8, {255, 0, 0, 255}, "untinted");
  expect_pixel(frame, 24, {0, 170, 170, 255}, "hue pi");  // red -1/3 clamped, 2/3 green and blue
  expect_pixel(frame, 40, {0, 85, 85, 255}, "hue pi, coefficient 0.5");
  // Colour and alpha are both 255 x 0.2 = 51, because the output is premultiplied.
  expect_pixel(frame, 56, {51, 0, 0, 51}, "opacity 0.2");
  expect_pixel(frame, 72, {0, 0, 0, 0}, "faded out");
  expect_pixel(frame, 84, {0, 170, 170, 255}, "nine-patch at hue pi");
  expect_pixel(frame, 100, {0, 0, 0, 0}, "faded nine-patch");
}

// The recoloured pictures are drawn in the default design's orange; each
// design's tint turns it into that design's band colour.
TEST_F(HuePixelTest, DesignTintsTurnTheOrangeIntoTheBandColours) {
  platform::Image orange{4, 4, {}};
  for (int i = 0; i < 16; ++i) orange.pixels.insert(orange.pixels.end(), {255, 114, 0, 255});
  platform::Texture* texture = platform::Texture::create(orange);
  // For design 2 the hue 1.8 gives d = 0.182, p = 0.971, q = -0.153. The shader uses the matrix
  // rows as columns: red is (d x 255 + q x 114) x 0.6 = 17 and green (p x 255 + d x 114) x 0.6 =
  // 161. Green is 268 before the coefficient, so clamping has to come after it; clamped first, it
  // would end at 153.
  const struct {
    unsigned design;
    std::array<int, 4> band;
  } cases[] = {
      {0, {104, 0, 197, 255}}, {1, {214, 18, 63, 255}}, {2, {17, 161, 43, 255}},
      {3, {0, 101, 167, 255}}, {4, {255, 114, 0, 255}},
  };
  for (const auto& c : cases) {
    SpriteWithHue* node = SpriteWithHue::createWithSpriteFrame(platform::SpriteFrame::create(texture, {0, 0, 4, 4}));
    ASSERT_NE(node, nullptr);
    // Scales the 4-pixel picture up to fill its 16-pixel slot.
    node->setScale(4);
    // The design number doubles as the slot number, which the sampling below relies on.
    place(node, 16.0f * c.design);
    set_design_tint(node, c.design);
  }
  platform::Image frame = gl.frame();
  for (const auto& c : cases) expect_pixel(frame, 16 * int(c.design) + 8, c.band, "design");
}

}  // namespace
