/*
 * Checks a label's size, line count and letter sprites, with text set in the small fixture bitmap
 * font or in a system TrueType font. A created label goes into Held, and the tests read sizes and
 * letter positions back after changing text, width, alignment or colour. Letters are found by
 * character index in the string, so a space or a line break uses up an index without having a
 * sprite. Held gives up its reference when the test body ends; TearDown runs after that and
 * empties the autorelease pool.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/autorelease_pool.h"
#include "platform/io/test_files.h"
#include "platform/scene/label.h"
#include "platform/scene/sprite.h"
#include "support/log_capture.h"

using platform::Color3B;
using platform::Label;
using platform::TextAlignment;

namespace {

const std::string kTiny = std::string(STARLOOM_FIXTURES_DIR) + "/io/tiny.fnt";
// Read from the system and not from the fixtures, so the TrueType tests need this font installed
// at this path.
const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Labels are autoreleased; the test holds them for its own lifetime.
struct Held {
  explicit Held(Label* made) : label(made) {
    // A null label is let through, so a test can assert on label.label before it uses the arrow.
    if (label) label->retain();
  }
  ~Held() {
    if (label) label->release();
  }
  Label* operator->() const { return label; }
  Label* label;
};

// A missing letter gives (-1, -1), so a comparison fails with a readable value instead of crashing
// on null.
platform::Vec2 centreOf(const Label& label, size_t index) {
  auto* letter = label.getLetter(index);
  return letter ? letter->getPosition() : platform::Vec2(-1, -1);
}

// Labels, letters and frames are handed out autoreleased; no frame drains
// them here, so each test does.
class LabelTest : public ::testing::Test {
 protected:
  void TearDown() override { platform::AutoreleasePool::current().clear(); }
};

}  // namespace

TEST_F(LabelTest, BitmapLabelIsAsLargeAsItsTextWithOneSpritePerLetter) {
  Held label(Label::createWithBitmapFont(kTiny, "AB A"));
  ASSERT_TRUE(label.label);
  EXPECT_EQ(label->getContentSize(), platform::Size(20, 10));
  EXPECT_FLOAT_EQ(label->getLineHeight(), 10);
  EXPECT_EQ(label->getChildrenCount(), 3u);
  // The sprite is placed by its centre: left edge 0 plus half of 5, and bottom edge 0 plus half of
  // 8.
  EXPECT_EQ(centreOf(*label.label, 0), platform::Vec2(2.5f, 4));
  // Index 3 is the last A, because the space took index 2. Its left edge is 6 - 1 + 6 + 3 = 14,
  // and half its width makes 16.5.
  EXPECT_EQ(centreOf(*label.label, 3), platform::Vec2(16.5f, 4));
  EXPECT_EQ(label->getLetter(2), nullptr);   // the space
  EXPECT_EQ(label->getLetter(40), nullptr);  // past the end
  EXPECT_EQ(label->getLetter(1)->getContentSize(), platform::Size(5, 8));
}

TEST_F(LabelTest, WrapsAndAlignsWhenGivenAWidth) {
  Held label(Label::createWithBitmapFont(kTiny, "AB AB", TextAlignment::Center));
  ASSERT_TRUE(label.label);
  // "AB AB" needs 25 units, so at 15 the second word, itself 11 wide, moves to a new line. Height
  // 0 leaves the height to the text: two lines of 10.
  label->setDimensions(15, 0);
  EXPECT_EQ(label->getStringNumLines(), 2);
  EXPECT_EQ(label->getContentSize(), platform::Size(15, 20));
  EXPECT_EQ(centreOf(*label.label, 0), platform::Vec2(4.5f, 14));  // centred: 2 + 2.5
  // Right alignment puts all the spare width, 15 - 11 = 4, before the line. Index 3 is the A that
  // starts the second line.
  label->setAlignment(TextAlignment::Right);
  EXPECT_EQ(centreOf(*label.label, 3), platform::Vec2(6.5f, 4));   // 4 + 2.5, second line
  label->setString("A");
  EXPECT_EQ(label->getStringNumLines(), 1);
  EXPECT_EQ(label->getChildrenCount(), 1u);  // the old letters are gone
  // The wrap width outlives a change of text: the content stays 15 wide though the letter advances
  // only 6, while the height falls to one line.
  EXPECT_EQ(label->getContentSize(), platform::Size(15, 10));
}

TEST_F(LabelTest, LettersCanBeRecolouredAndScaledOneByOne) {
  Held label(Label::createWithBitmapFont(kTiny, "ЖЁё"));
  ASSERT_TRUE(label.label);
  ASSERT_EQ(label->getStringLength(), 3u);
  for (size_t i = 0; i < 3; ++i) ASSERT_NE(label->getLetter(i), nullptr) << i;

  // Colour and scale are set on one letter's sprite, so its neighbours must keep white and scale
  // 1.
  label->getLetter(1)->setColor(Color3B(255, 255, 0));
  label->getLetter(1)->setScale(label->getLetter(1)->getScale() * 1.2f);
  EXPECT_EQ(label->getLetter(1)->getDisplayedColor(), Color3B(255, 255, 0));
  EXPECT_EQ(label->getLetter(0)->getDisplayedColor(), Color3B::WHITE);
  EXPECT_FLOAT_EQ(label->getLetter(1)->getScale(), 1.2f);
  EXPECT_FLOAT_EQ(label->getLetter(2)->getScale(), 1.0f);

  label->setOpacity(128);  // fades reach every letter
  EXPECT_EQ(label->getLetter(2)->getDisplayedOpacity(), 128);
  label->setColor(Color3B(200, 0, 0));
  label->setString("Ж");  // new letters take the label's look too
  EXPECT_EQ(label->getLetter(0)->getDisplayedColor(), Color3B(200, 0, 0));
  EXPECT_EQ(label->getLetter(0)->getDisplayedOpacity(), 128);
}

TEST_F(LabelTest, FontsThatCannotBeLoadedGiveNoLabel) {
  TempDir dir;
  // The description itself is well formed; what fails here is the page image it names, which is
  // never written.
  std::string fnt = putFile(dir, "lost_page.fnt",
                            "common lineHeight=10 base=8 scaleW=64 scaleH=32 pages=1\n"
                            "page id=0 file=\"nowhere.png\"\n");
  std::string junk = putFile(dir, "junk.ttf", "not a font at all");
  // Capturing starts before the three failing calls, and each must leave at least one line. More
  // are allowed, hence the lower bound.
  LogCapture log;
  EXPECT_EQ(Label::createWithBitmapFont(dir.file("absent.fnt"), "A"), nullptr);
  EXPECT_EQ(Label::createWithBitmapFont(fnt, "A"), nullptr);
  EXPECT_EQ(Label::createWithTTF("A", junk, 20), nullptr);
  EXPECT_GE(log.lines.size(), 3u);
}

TEST_F(LabelTest, TrueTypeLabelLaysOutLikeABitmapOne) {
  // Characters count as H 0, i 1, line break 2 and Ж 3. Heights grow upwards, so the second line
  // lies between 0 and one line height.
  Held label(Label::createWithTTF("Hi\nЖ", kDejaVu, 20));
  ASSERT_TRUE(label.label);
  float line = label->getLineHeight();
  EXPECT_GT(line, 20);
  EXPECT_EQ(label->getStringNumLines(), 2);
  EXPECT_FLOAT_EQ(label->getContentSize().height, 2 * line);
  ASSERT_NE(label->getLetter(3), nullptr);  // Ж
  EXPECT_EQ(label->getLetter(2), nullptr);  // the line break
  EXPECT_LT(label->getLetter(3)->getPositionY(), line);  // on the lower line
  EXPECT_GT(label->getLetter(0)->getPositionY(), line);

  label->setString("one two three");
  // The text is laid out again for the new width, and the content takes the full 60 even where the
  // lines are shorter.
  label->setDimensions(60, 0);
  EXPECT_GT(label->getStringNumLines(), 1);
  EXPECT_FLOAT_EQ(label->getContentSize().width, 60);
}

TEST_F(LabelTest, FixedHeightPlacesTheTextByVerticalAlignment) {
  // The box is far taller than one line, which leaves free height for the alignment to share out.
  Held label(Label::createWithTTF("A", kDejaVu, 20, platform::Size(100, 300), TextAlignment::Left,
                                  platform::VerticalTextAlignment::Center));
  ASSERT_TRUE(label.label);
  EXPECT_EQ(label->getContentSize(), platform::Size(100, 300));
  float centred = label->getLetter(0)->getPositionY();
  label->setVerticalAlignment(platform::VerticalTextAlignment::Top);
  float top = label->getLetter(0)->getPositionY();
  label->setVerticalAlignment(platform::VerticalTextAlignment::Bottom);
  float bottom = label->getLetter(0)->getPositionY();
  EXPECT_GT(top, centred);
  EXPECT_GT(centred, bottom);
  // Centring halves the free height, so the steps up to the top and down to the bottom are equal,
  // apart from rounding.
  EXPECT_NEAR(top - centred, centred - bottom, 0.01f);
}
