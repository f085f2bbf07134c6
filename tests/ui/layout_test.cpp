/*
 * Checks how fractions of a parent's size turn into positions, sizes and scales for sprites,
 * nine-patches and labels. A node_area converts the fractions into position, size and anchor, and
 * the add_ functions then scale, place and attach a node by it. LayoutTest loads sprite frames and
 * a font manager into process-wide objects before each of its tests and empties them afterwards,
 * while the plain tests do without built content. Its expected numbers follow from a 1000 × 2000
 * parent, so changing that size means working them out again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "managers/game_font_manager.h"
#include "base/registry.h"
#include "build_settings.h"
#include "platform/base/autorelease_pool.h"
#include "platform/resources/file_utils.h"
#include "platform/resources/sprite_frame_cache.h"
#include "platform/resources/texture_cache.h"
#include "platform/resources/texture_key.h"
#include "platform/runtime/device.h"
#include "platform/runtime/director.h"
#include "ui/add_nodes.h"
#include "ui/large_screen.h"
#include "ui/node_area.h"
#include "ui/to_utf8.h"

namespace {

using platform::Node;
using platform::Rect;
using platform::Size;
using platform::Vec2;

// The node is not retained here, so a caller that keeps it beyond a clearing of the autorelease
// pool must retain it, as LayoutTest does with its parent.
Node* node_of_size(float w, float h) {
  Node* node = Node::create();
  node->setContentSize(Size(w, h));
  return node;
}

TEST(NodeArea, FractionsOfTheParentsContentSize) {
  Node* dialog = node_of_size(1000, 2000);
  // Position is 0.5 × 1000 and 0.6 × 2000, size is 0.86 × 1000 and 0.7 × 2000. The anchor is kept
  // as given and not multiplied by anything.
  node_area area(dialog, 0.5f, 0.6f, 0.86f, 0.7f, 0.5f, 0.5f);
  EXPECT_EQ(area.position, Vec2(500, 1200));
  EXPECT_FLOAT_EQ(area.size.width, 860);
  EXPECT_FLOAT_EQ(area.size.height, 1400);
  EXPECT_EQ(area.anchor, Vec2(0.5f, 0.5f));

  node_area corner(dialog, 1.5f, -0.25f, 0.1f, 0.2f, 0, 1);  // outside the parent, anchor kept
  EXPECT_EQ(corner.position, Vec2(1500, -500));
  EXPECT_EQ(corner.anchor, Vec2(0, 1));
  // The anchor decides which way the area extends from its position. With (0, 1) the position is
  // the top left corner, so the lower edge is -500 - 400 = -900. The centred area starts at 500 -
  // 430 = 70 and 1200 - 700 = 500.
  EXPECT_EQ(corner.covered_rect(), Rect(1500, -900, 100, 400));
  EXPECT_EQ(area.covered_rect(), Rect(70, 500, 860, 1400));

  node_area copy = corner;
  EXPECT_EQ(copy.covered_rect(), corner.covered_rect());

  // The casts give both list elements one type, which the range loop needs for its deduction. A
  // parent without size and no parent at all must give the same result: zero position and size,
  // with the anchor still kept.
  for (const Node* empty : {static_cast<const Node*>(node_of_size(0, 0)), static_cast<const Node*>(nullptr)}) {
    node_area none(empty, 0.5f, 0.6f, 0.86f, 0.7f, 0.2f, 0.3f);
    EXPECT_EQ(none.position, Vec2::zero());
    EXPECT_EQ(none.size, Size::zero());
    EXPECT_EQ(none.anchor, Vec2(0.2f, 0.3f));
  }
  // A plain TEST has no TearDown, so the nodes that create() left in the pool are dropped here.
  platform::AutoreleasePool::current().clear();
}

TEST(FitAreaWithAspect, LargestRectangleOfTheShapeInsideTheArea) {
  Node* parent = node_of_size(100, 100);
  Node* square = Node::create();
  // The last argument is height divided by width. In a 100 × 100 area the width is the limit, so
  // the height becomes 100 × 0.78 = 78.
  fit_area_with_aspect(square, node_area(parent, 0.5f, 0.5f, 1, 1, 0.5f, 0.5f), 0.78f);
  EXPECT_FLOAT_EQ(square->getContentSize().width, 100);
  EXPECT_FLOAT_EQ(square->getContentSize().height, 78);

  Node* wide = Node::create();
  // This area is 100 × 50. At full width the shape would need a height of 78, so the height is the
  // limit and the width becomes 50 / 0.78, about 64.1.
  node_area wide_area(parent, 0.25f, 0.75f, 1, 0.5f, 0, 1);
  fit_area_with_aspect(wide, wide_area, 0.78f);
  EXPECT_NEAR(wide->getContentSize().width, 64.1f, 0.01f);
  EXPECT_FLOAT_EQ(wide->getContentSize().height, 50);
  EXPECT_EQ(wide->getPosition(), wide_area.position);
  EXPECT_EQ(wide->getAnchorPoint(), Vec2(0, 1));

  // Added by its own area afterwards, the container keeps its size.
  EXPECT_EQ(add_node(parent, wide, ss_fit, wide_area, true), wide);
  // Fitting takes the smaller of 100 / 64.1 and 50 / 50, which is 1.
  EXPECT_FLOAT_EQ(wide->getScaleX(), 1);
  EXPECT_FLOAT_EQ(wide->getScaleY(), 1);
  platform::AutoreleasePool::current().clear();
}

// Sprite frames and fonts of the built content, medium set.
class LayoutTest : public ::testing::Test {
 protected:
  // Resolution class 0 goes together with the "md" folders in the search paths; the expected frame
  // sizes and font height below hold for that set only. The root and paths are set before the
  // plists, which are named without a folder.
  void SetUp() override {
    ge_cur_resolution_class = 0;
    auto& files = platform::FileUtils::instance();
    files.setAssetRoot(STARLOOM_ASSETS_DIR);
    files.setSearchPaths({"images/md", "fonts/md", "fonts", "db", "images"});
    for (int i = 0; i < 4; ++i) platform::setTextureKeyPart(i, build_settings::texture_key[i]);
    ASSERT_TRUE(platform::SpriteFrameCache::instance().addSpriteFramesWithFile("main_0.plist"));
    ASSERT_TRUE(platform::SpriteFrameCache::instance().addSpriteFramesWithFile("main_1.plist"));
    ASSERT_TRUE(platform::SpriteFrameCache::instance().addSpriteFramesWithFile("main_5.plist"));
    g_fontManager = GameFontManager::create();
    // This reference belongs to the fixture and is given back in TearDown. A test that swaps the
    // manager must leave one there with a reference to release.
    g_fontManager->retain();
    parent = node_of_size(1000, 2000);
    parent->retain();
  }
  // Nodes go first, through release and the pool, and the frame and texture caches are emptied
  // after them, so the next test loads its content afresh.
  void TearDown() override {
    parent->release();
    g_fontManager->release();
    g_fontManager = nullptr;
    platform::AutoreleasePool::current().clear();
    platform::SpriteFrameCache::instance().removeAll();
    platform::TextureCache::instance().removeAllTextures();
  }
  Node* parent = nullptr;
};

TEST_F(LayoutTest, ScaleRules) {
  // "blue_square.png" is 48 × 48: rx = 2, ry = 4 in a 96 × 192 area.
  const struct {
    int type;
    float x, y;
  } cases[] = {
      {ss_fit, 2, 2}, {ss_width, 2, 2}, {ss_height, 4, 4}, {ss_stretch, 2, 4}, {ss_fill, 4, 4}, {7, 2, 2}, {-1, 2, 2},
  };
  // With the 1000 × 2000 parent this is 96 × 192. The two ratios differ on purpose: fit takes the
  // smaller, fill the larger, width and height their own one, and the unlisted types 7 and -1
  // behave like fit.
  node_area area(parent, 0.3f, 0.4f, 0.096f, 0.096f, 0, 0);
  for (const auto& c : cases) {
    platform::Sprite* sprite = add_sprite(parent, "blue_square.png", c.type, area, true);
    ASSERT_NE(sprite, nullptr);
    EXPECT_FLOAT_EQ(sprite->getScaleX(), c.x) << "rule " << c.type;
    EXPECT_FLOAT_EQ(sprite->getScaleY(), c.y) << "rule " << c.type;
  }
  // A later uniform scale replaces both stretched ones.
  auto* stretched = add_sprite(parent, "blue_square.png", ss_stretch, area, true);
  stretched->setScale(0.5f);
  EXPECT_FLOAT_EQ(stretched->getScaleX(), 0.5f);
  EXPECT_FLOAT_EQ(stretched->getScaleY(), 0.5f);
}

TEST_F(LayoutTest, AddNodePlacesAndAttaches) {
  node_area area(parent, 0.25f, 0.75f, 0.5f, 0.1f, 0, 1);
  // The last argument is the visibility. A hidden sprite is still attached, placed and scaled like
  // a visible one.
  platform::Sprite* hidden = add_sprite(parent, "letter_circle.png", ss_fit, area, false);
  ASSERT_NE(hidden, nullptr);
  EXPECT_EQ(hidden->getParent(), parent);
  EXPECT_EQ(hidden->getPosition(), Vec2(250, 1500));
  EXPECT_EQ(hidden->getAnchorPoint(), Vec2(0, 1));
  EXPECT_FALSE(hidden->isVisible());
  // 128 × 128 into 500 × 200: the height decides.
  EXPECT_FLOAT_EQ(hidden->getScale(), 200.0f / 128);

  EXPECT_EQ(add_sprite(parent, "no_such_frame.png", ss_fit, area, true), nullptr);
  // The template argument is spelled out because a type cannot be deduced from nullptr.
  EXPECT_EQ(add_node<Node>(parent, nullptr, ss_fit, area, true), nullptr);
  EXPECT_EQ(add_node(nullptr, Node::create(), ss_fit, area, true), nullptr);
  // Only the hidden sprite is attached; none of the failed calls left a child behind.
  EXPECT_EQ(parent->getChildrenCount(), 1u);
}

// A content size of zero gives no ratio to scale by, as it would mean dividing by zero, so the
// scale has to stay at 1 under these rules.
TEST_F(LayoutTest, NodeWithoutContentSizeIsLeftUnscaled) {
  Node* empty = Node::create();
  node_area area(parent, 0.5f, 0.5f, 0.5f, 0.5f);
  for (int type : {ss_width, ss_height, ss_stretch, ss_fill}) {
    ASSERT_EQ(add_node(parent, empty, type, area, true), empty);
    EXPECT_FLOAT_EQ(empty->getScaleX(), 1);
    EXPECT_FLOAT_EQ(empty->getScaleY(), 1);
    // The next pass adds the same node again, so it is detached from the parent first.
    empty->removeFromParent();
  }
}

TEST_F(LayoutTest, SpriteFromFileAndHueSprite) {
  node_area full(parent, 0.5f, 0.5f, 1, 1);
  platform::Sprite* background = add_sprite_file(parent, "BG-1.webp", ss_fill, full);
  ASSERT_NE(background, nullptr);
  EXPECT_TRUE(background->isVisible());
  const Size& picture = background->getContentSize();
  // The picture's own size is read back instead of being written here, so the check holds for a
  // background of other dimensions. Filling takes the larger ratio, which covers the parent on
  // both axes.
  EXPECT_FLOAT_EQ(background->getScale(), std::max(1000 / picture.width, 2000 / picture.height));
  EXPECT_EQ(add_sprite_file(parent, "no_such_background.webp", ss_fill, full), nullptr);

  // This is 120 × 280, so a 48 × 48 frame has the ratios 2.5 and about 5.83. Stretching uses both
  // of them.
  node_area key_area(parent, 0.2f, 0.184f, 0.12f, 0.14f);
  SpriteWithHue* key = add_hue_sprite(parent, "blue_square.png", key_area, true, ss_stretch);
  ASSERT_NE(key, nullptr);
  EXPECT_FLOAT_EQ(key->getScaleX(), 120.0f / 48);
  EXPECT_FLOAT_EQ(key->getScaleY(), 280.0f / 48);
  EXPECT_NE(key->getProgramState(), nullptr);
  // No rule is passed, and the default one fits: the vertical scale is 2.5, the smaller ratio,
  // although the height would allow more.
  SpriteWithHue* fitted = add_hue_sprite(parent, "blue_square.png", key_area, false);
  EXPECT_FLOAT_EQ(fitted->getScaleY(), 120.0f / 48);
  EXPECT_EQ(add_hue_sprite(parent, "no_such_frame.png", key_area, true), nullptr);
}

// When one fraction is zero the other does not always stand in for it. With only fx, 0.25 × 40 =
// 10 is cut from all four sides, leaving 20 × 60 in the centre; with only fy, 0.25 × 80 = 20 is
// cut from top and bottom and nothing from the sides.
TEST(NinePatchInsets, FromTheTwoFractions) {
  const struct {
    float fx, fy;
    Rect insets;
  } cases[] = {
      {0.25f, 0, Rect(10, 10, 20, 60)},      // the shorter side for both
      {0.25f, 0.25f, Rect(10, 20, 20, 40)},  // each side its own
      {0, 0.25f, Rect(0, 20, 40, 40)},
      {0, 0, Rect::zero()},  // the engine's default thirds
  };
  for (const auto& c : cases) {
    EXPECT_EQ(nine_patch_cap_insets(Size(40, 80), c.fx, c.fy), c.insets) << c.fx << ", " << c.fy;
  }
}

TEST_F(LayoutTest, NinePatchStretchesByItsCentre) {
  // The area is 900 × 100. The patch takes that as its content size, so its scale stays 1 and the
  // corners keep their proportions.
  node_area plate_area(parent, 0.5f, 0.5f, 0.9f, 0.05f);
  platform::NinePatch* plate = add_nine_patch(parent, "blue_square.png", ss_fit, plate_area, true, 0.25f, 0);
  ASSERT_NE(plate, nullptr);
  EXPECT_EQ(plate->getCapInsets(), Rect(12, 12, 24, 24));  // of the 48 × 48 frame
  EXPECT_EQ(plate->getContentSize(), plate_area.size);
  EXPECT_FLOAT_EQ(plate->getScaleX(), 1);
  EXPECT_FLOAT_EQ(plate->getScaleY(), 1);

  platform::NinePatch* plain = add_nine_patch(parent, "blue_square.png", ss_fit, plate_area, false, 0, 0);
  EXPECT_EQ(plain->getCapInsets(), Rect::zero());
  EXPECT_FALSE(plain->isVisible());

  node_area box(parent, 0.502f, 0.501f, 1.06f, 0.5f);
  NinePatchWithHue* border =
      add_nine_patch<NinePatchWithHue>(parent, "yellow_border.png", ss_stretch, box, true, 0.48f, 0.47f);
  ASSERT_NE(border, nullptr);
  Rect insets = border->getCapInsets();  // of the 80 × 80 frame
  // Both fractions are non-zero, so each applies to its own side: 38.4 and 37.6, which leaves a
  // centre only 80 - 76.8 = 3.2 wide. These products are not exact in float, hence the tolerant
  // comparisons.
  EXPECT_FLOAT_EQ(insets.origin.x, 0.48f * 80);
  EXPECT_FLOAT_EQ(insets.origin.y, 0.47f * 80);
  EXPECT_FLOAT_EQ(insets.size.width, 80 - 2 * 0.48f * 80);
  EXPECT_EQ(border->getContentSize(), box.size);
  EXPECT_NE(border->getProgramState(), nullptr);

  EXPECT_EQ(add_nine_patch(parent, "no_such_frame.png", ss_stretch, box, true, 0.3f, 0.3f), nullptr);
  EXPECT_EQ(add_nine_patch<NinePatchWithHue>(parent, "no_such_frame.png", ss_stretch, box, true, 0.3f, 0.3f), nullptr);
}

TEST_F(LayoutTest, LabelLinesFillTheAreasHeight) {
  // Font 0 in the medium set is 70 high.
  node_area area(parent, 0.5f, 0.5f, 0.8f, 0.07f);  // 800 × 140
  // Two lines share the height of 140, so each gets 70 and the font needs no scaling. The wrapping
  // width is then the full 800.
  platform::Label* two = add_label(parent, "Push 'plus' to add time", 0, platform::Color4B(25, 107, 52, 0), area,
                                   platform::TextAlignment::Left, 2);
  ASSERT_NE(two, nullptr);
  EXPECT_EQ(two->getParent(), parent);
  EXPECT_FLOAT_EQ(two->getScale(), 1);
  EXPECT_FLOAT_EQ(two->getMaxLineWidth(), 800);
  EXPECT_FLOAT_EQ(two->getLineHeight(), 70);
  EXPECT_EQ(two->getColor(), platform::Color3B(25, 107, 52));
  EXPECT_EQ(two->getOpacity(), 255);  // the colour's alpha is not used
  EXPECT_EQ(two->getAlignment(), platform::TextAlignment::Left);

  platform::Label* one = add_label(parent, "OK", 0, platform::Color4B::WHITE, area, platform::TextAlignment::Center, 1);
  ASSERT_NE(one, nullptr);
  // A single line gets all 140, so the scale is 140 / 70 = 2. The wrapping width is set in
  // unscaled units and has to shrink to 800 / 2 = 400 to cover the same area.
  EXPECT_FLOAT_EQ(one->getScale(), 2);
  EXPECT_FLOAT_EQ(one->getMaxLineWidth(), 400);
  EXPECT_FLOAT_EQ(one->getBoundingBox().size.height, 140);  // one line fills the area
  EXPECT_EQ(one->getPosition(), area.position);
  EXPECT_FLOAT_EQ(
      add_label(parent, "x", 0, platform::Color4B::WHITE, area, platform::TextAlignment::Right, 0)->getScale(),
      2);  // no lines count as one
}

// A font table of one TrueType font of size 50.
class TrueTypeFonts : public GameFontManager {
 public:
  // The index is ignored, so each font number leads to the same descriptor.
  font_descriptor get_font_descriptor(int) const override {
    return {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", true, 50};
  }
};

TEST_F(LayoutTest, TrueTypeLabelTakesTheSizeAsPointSize) {
  g_fontManager->release();
  // The object is not retained after new, so the reference it starts with is the one TearDown
  // releases. The manager from SetUp is released first, as nothing else would do it.
  g_fontManager = new TrueTypeFonts();
  node_area area(parent, 0.5f, 0.5f, 0.4f, 0.05f);  // 400 × 100
  platform::Label* two = add_label(parent, "Ж", 0, platform::Color4B::WHITE, area, platform::TextAlignment::Right, 2);
  ASSERT_NE(two, nullptr);
  // Two lines in a height of 100 get 50 each, equal to the font's size, so the scale is 1. The
  // single line below gets 100 and a scale of 2.
  EXPECT_FLOAT_EQ(two->getScale(), 1);
  EXPECT_FLOAT_EQ(two->getMaxLineWidth(), 400);
  EXPECT_EQ(two->getVerticalAlignment(), platform::VerticalTextAlignment::Center);
  platform::Label* one = add_label(parent, "Ж", 0, platform::Color4B::WHITE, area, platform::TextAlignment::Right, 1);
  EXPECT_FLOAT_EQ(one->getScale(), 2);
  EXPECT_FLOAT_EQ(one->getMaxLineWidth(), 200);  // half the area's width in label units
}

TEST_F(LayoutTest, LabelNeedsAKnownFont) {
  node_area area(parent, 0.5f, 0.5f, 0.8f, 0.07f);
  // An unknown font number and a missing manager both give nullptr, and neither attaches a label.
  EXPECT_EQ(add_label(parent, "OK", 9, platform::Color4B::WHITE, area, platform::TextAlignment::Center, 1), nullptr);
  g_fontManager->release();
  g_fontManager = nullptr;
  EXPECT_EQ(add_label(parent, "OK", 1, platform::Color4B::WHITE, area, platform::TextAlignment::Center, 1), nullptr);
  EXPECT_EQ(parent->getChildrenCount(), 0u);
  // TearDown releases the manager without testing for null, so a new one has to be in place before
  // the test ends.
  g_fontManager = GameFontManager::create();
  g_fontManager->retain();
}

// Size is the diagonal in pixels over the dpi: 1200 × 1600 has 2000, which is 10 inches at 200
// dpi. The ratio is height over width and must stay below 1.4, so a landscape window passes at
// 0.56. A dpi of 0 gives no size and counts as not large.
TEST(LargeScreen, SquarishScreensFromSevenInches) {
  const struct {
    float w, h;
    int dpi;
    bool large;
  } cases[] = {
      {1200, 1600, 200, true},   // 10 inches, ratio 1.33
      {1200, 1600, 300, false},  // 6.7 inches
      {420, 560, 100, true},     // exactly 7 inches
      {1080, 1920, 100, false},  // tall: never, however big
      {1000, 1400, 50, false},   // ratio exactly 1.4 counts as tall
      {1920, 1080, 96, true},    // a landscape desktop window
      {1200, 1600, 0, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(is_large_screen_for(Size(c.w, c.h), c.dpi), c.large) << c.w << " x " << c.h << " at " << c.dpi;
  }
}

// The first answer stays (whatever window the tests run in); the window
// changes after it, so other tests of this program keep that answer too.
TEST(LargeScreen, DecidedOnceForTheProcess) {
  auto* director = platform::Director::getInstance();
  Size frame = director->getFrameSize();
  int dpi = platform::Device::dpi();
  bool first = is_large_screen();
  const struct {
    float w, h;
    int dpi;
  } windows[] = {{1200, 1600, 200}, {1080, 1920, 100}};
  // By the rule tested above the first window is large and the second is not, so one of them
  // contradicts the kept answer, whichever it was.
  for (const auto& window : windows) {
    director->setFrameSize(Size(window.w, window.h));
    platform::Device::setDpi(window.dpi);
    EXPECT_EQ(is_large_screen(), first);
  }
  // Frame size and dpi are shared by the whole process, so the old values are put back for later
  // tests.
  director->setFrameSize(frame);
  platform::Device::setDpi(dpi);
}

TEST(ToUtf8, WideTextsForLabels) {
  EXPECT_EQ(to_utf8(U"LEVEL"), "LEVEL");
  EXPECT_EQ(to_utf8(U"Звездолик"), "Звездолик");
  EXPECT_EQ(to_utf8(U""), "");
  EXPECT_EQ(to_utf8(nullptr), "");
  const char32_t lone_surrogate[] = {U'a', 0xD800, U'b', 0};
  // One invalid unit empties the whole result; the valid letters around it are not kept.
  EXPECT_EQ(to_utf8(lone_surrogate), "");
  const char32_t above_16_bits[] = {0x10041, 0};  // cut to 16 bits: 'A'
  EXPECT_EQ(to_utf8(above_16_bits), "A");

  // The limit of 256 counts characters and not bytes: this letter takes two bytes in UTF-8, so the
  // expected string is 512 bytes long.
  std::u32string long_text(300, U'я');
  std::string first_256;
  for (int i = 0; i < 256; ++i) first_256 += "я";
  EXPECT_EQ(to_utf8(long_text.c_str()), first_256);
}

}  // namespace
