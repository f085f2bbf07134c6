// The saucer: landing and opening its cap, and a saucer whose pictures are
// missing from the sheets.
#include <gtest/gtest.h>

#include <algorithm>

#include "play/ufo.h"
#include "play_fixture.h"
#include "platform/resources/sprite_frame_cache.h"

namespace {

// Runs the saucer's landing and the opening of its cap, and reads the visibility, turn and size of
// its parts between steps of time. make puts a saucer on the scene, so a test calls start first.
// The second test empties the frame cache between the two, so the saucer is built without its
// pictures.
class UfoTest : public PlayTest {
 protected:
  Ufo* make() {
    node_area area(scene, 0.5f, 0.5f, 0.3f, 0.2f);
    Ufo* ufo = add_node(scene, Ufo::create_ufo(area), ss_fit, area, true);
    EXPECT_NE(ufo, nullptr);
    return ufo;
  }
};

TEST_F(UfoTest, LandsAndOpensItsCapForThePilot) {
  start();
  Ufo* ufo = make();
  ASSERT_TRUE(ufo);
  EXPECT_FALSE(ufo->get_right_foot()->isVisible());
  float pilot_scale = ufo->get_pilot()->getScale();
  float pilot_y = ufo->get_pilot()->getPositionY();
  ufo->start_landing(1.8f);
  EXPECT_TRUE(ufo->get_right_foot()->isVisible());
  EXPECT_TRUE(ufo->get_left_foot()->isVisible());
  // The landing takes 1.8 s: at 1.7 s the flame still burns, and 0.2 s later, at 1.9 s, it is out.
  step(1.7f);
  EXPECT_TRUE(ufo->get_flame()->isVisible());
  step(0.2f);
  EXPECT_FALSE(ufo->get_flame()->isVisible());
  EXPECT_NEAR(ufo->get_right_foot()->getRotation(), 20 - 14, 0.01f);
  ufo->open_cap();
  step(2.2f);
  EXPECT_NEAR(ufo->get_cap()->getRotation(), 90, 0.01f);
  EXPECT_FLOAT_EQ(ufo->get_pilot()->getScale(), 2 * pilot_scale);
  EXPECT_GT(ufo->get_pilot()->getPositionY(), pilot_y);
}

TEST_F(UfoTest, MissingPicturesAreLoggedByNameAndTheSaucerStillWorks) {
  start();
  platform::SpriteFrameCache::instance().removeAll();
  log_.clear();
  Ufo* ufo = make();
  ASSERT_TRUE(ufo);
  EXPECT_EQ(ufo->get_flame(), nullptr);
  EXPECT_TRUE(std::any_of(log_.begin(), log_.end(),
                          [](const std::string& line) { return line.find("Ufo: no frame ufo.png") != std::string::npos; }));
  // No check follows: both animations just have to run to their end without the flame.
  ufo->start_landing(1);
  ufo->open_cap();
  step(3);
}

}  // namespace
