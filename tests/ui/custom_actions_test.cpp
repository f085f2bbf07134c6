/*
 * Steps a director by hand and compares node positions with formulas for two movements.
 * MoveByCircle puts a node at centre + radius x (sin a, cos a), where a is the start angle plus or
 * minus the elapsed seconds. MoveToBySin moves in a straight line from the start to the end and
 * adds a sine offset to x. The tests also cover cloning, refused durations and a change of
 * direction in mid-flight.
 */
#include "ui/custom_actions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/actions/delay_time.h"
#include "platform/actions/sequence.h"
#include "platform/actions/speed.h"
#include "platform/core/director_fixture.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

class CustomActionsTest : public platform::testing::DirectorTest {
 protected:
  platform::Node* node_at(const platform::Vec3& position) {
    platform::Node* node = addNode();
    node->setPosition3D(position);
    return node;
  }
  // x and y come from sine and cosine and get a tolerance; z is compared as an exact value, up to
  // float rounding.
  static void expect_at(const platform::Node* node, float x, float y, float z) {
    platform::Vec3 p = node->getPosition3D();
    EXPECT_NEAR(p.x, x, 1e-3f);
    EXPECT_NEAR(p.y, y, 1e-3f);
    EXPECT_FLOAT_EQ(p.z, z);
  }
};

TEST_F(CustomActionsTest, CircleTurnsOneRadianPerSecondFromStraightUp) {
  const struct {
    bool clockwise;
    float start_angle, elapsed;
    float x, y;
  } cases[] = {
      {true, 0, 0, 0, 100},               // first step: above the centre
      {true, 0, kPi / 2, 100, 0},         // to the right
      {false, 0, kPi / 2, -100, 0},       // to the left
      {true, kPi / 2, kPi / 2, 0, -100},  // from the right to below
  };
  for (const auto& c : cases) {
    platform::Node* node = node_at({30, 40, 5});
    // The duration of 100 s is far beyond each row's elapsed time, so no row reaches the end. The
    // last row turns from π/2 to π, where sine is 0 and cosine -1: (0, -100). The node's earlier
    // position must not matter.
    node->runAction(MoveByCircle::create(100, platform::Vec2(0, 0), 100, c.start_angle, c.clockwise));
    step(c.elapsed);
    expect_at(node, c.x, c.y, 0);  // z always back to 0
  }
}

TEST_F(CustomActionsTest, CircleDurationOnlySaysWhenItStops) {
  platform::Node* node = node_at({0, 0, 0});
  node->runAction(MoveByCircle::create(2, platform::Vec3(10, 20, 7), 50, 0, true));
  // Four half-second steps use up the 2 s duration. The node stops at 2 radians, not after a full
  // turn, and the centre's z of 7 is dropped.
  step(0.5f, 4);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
  expect_at(node, 10 + 50 * std::sin(2.0f), 20 + 50 * std::cos(2.0f), 0);
  step(0.5f);
  expect_at(node, 10 + 50 * std::sin(2.0f), 20 + 50 * std::cos(2.0f), 0);

  // A speed action turns it faster.
  platform::Node* fast = node_at({0, 0, 0});
  // The duration is long enough never to matter here. Half a second at double speed gives an angle
  // of 1 radian.
  fast->runAction(platform::Speed::create(MoveByCircle::create(1e7f, platform::Vec2(0, 0), 10, 0, true), 2));
  step(0.5f);
  expect_at(fast, 10 * std::sin(1.0f), 10 * std::cos(1.0f), 0);
}

TEST_F(CustomActionsTest, ReversedDirectionMirrorsFromTheNextStep) {
  platform::Node* node = node_at({0, 0, 0});
  auto* orbit = MoveByCircle::create(10, platform::Vec2(0, 0), 100, 0, true);
  node->runAction(orbit);
  step(1);
  orbit->reverse_direction();
  // Reversing does not move the node by itself. The next step negates the whole angle, so after
  // 1.5 s the node is at -1.5 radians and not at 1 - 0.5.
  expect_at(node, 100 * std::sin(1.0f), 100 * std::cos(1.0f), 0);
  step(0.5f);
  expect_at(node, 100 * std::sin(-1.5f), 100 * std::cos(-1.5f), 0);
}

TEST_F(CustomActionsTest, CopiesKeepTheirSettingsAndNeitherHasAReverse) {
  auto* orbit = MoveByCircle::create(3, platform::Vec2(5, 5), 20, 1, false);
  auto* flight = MoveToBySin::create(0.6f, platform::Vec2(100, 50), 0.1f);
  EXPECT_EQ(orbit->reverse(), nullptr);
  EXPECT_EQ(flight->reverse(), nullptr);
  EXPECT_EQ(MoveByCircle::create(-1, platform::Vec2(0, 0), 1, 0, true), nullptr);
  EXPECT_EQ(MoveToBySin::create(-1, platform::Vec2(0, 0), 1), nullptr);

  platform::Node* a = node_at({0, 0, 0});
  platform::Node* b = node_at({0, 0, 0});
  // Only the copies are run, so the positions below depend on settings carried over by clone().
  MoveByCircle* orbit_copy = orbit->clone();
  EXPECT_FLOAT_EQ(orbit_copy->getDuration(), 3);
  a->runAction(orbit_copy);
  MoveToBySin* flight_copy = flight->clone();
  EXPECT_FLOAT_EQ(flight_copy->getDuration(), 0.6f);
  b->runAction(flight_copy);
  step(0.3f);
  expect_at(a, 5 + 20 * std::sin(1 - 0.3f), 5 + 20 * std::cos(1 - 0.3f), 0);
  // Half of the 0.6 s has passed, so t = 0.5: x is 50 plus 0.1 x 100 x sin(100 x 0.5), and y is
  // 25.
  expect_at(b, 50 + 0.1f * 100 * std::sin(50.0f), 25, 0);
}

TEST_F(CustomActionsTest, SineFlightFromWhereTheNodeIsAtTheStart) {
  const struct {
    platform::Vec3 start;
    platform::Vec2 end;
    float amplitude;
    // The offset left at t = 1 is amplitude x dx x sin(dx). It vanishes when dx or the amplitude
    // is 0 or dx is a multiple of π. In the last row dx is -50, and the node ends about 1.3 to the
    // left of the end point.
    bool ends_on_end_x;
  } cases[] = {
      {{10, 20, 3}, {10, 120}, 0.4f, true},      // dx 0: straight up
      {{10, 20, 3}, {60, -30}, 0, true},         // no amplitude: straight line
      {{0, 0, 0}, {3 * kPi, 40}, 0.1f, true},    // dx = 3π
      {{200, 100, 1}, {150, 300}, 0.1f, false},  // the crystals' flight: no snap to the end
  };
  for (const auto& c : cases) {
    platform::Node* node = node_at({-500, -500, 0});
    // Sequenced behind a wait, so the start is read when the flight begins.
    node->runAction(
        platform::Sequence::create(platform::DelayTime::create(0.1f), MoveToBySin::create(0.6f, c.end, c.amplitude)));
    step(0.05f);
    // Moves the node in the middle of the wait. A start read when the sequence was created or run
    // would still be (-500, -500).
    node->setPosition3D(c.start);
    step(0.05f);
    float dx = c.end.x - c.start.x, dy = c.end.y - c.start.y;
    // Each dt is the time added and t the progress reached in total: 0.15 / 0.6 = 0.25, 0.3 / 0.6
    // = 0.5 and 0.6 / 0.6 = 1.
    const struct { float dt, t; } steps[] = {{0.15f, 0.25f}, {0.15f, 0.5f}, {0.3f, 1.0f}};
    for (const auto& s : steps) {
      step(s.dt);
      expect_at(node, c.start.x + dx * s.t + c.amplitude * dx * std::sin(dx * s.t), c.start.y + dy * s.t, c.start.z);
    }
    EXPECT_EQ(std::abs(node->getPositionX() - c.end.x) < 1e-3f, c.ends_on_end_x) << c.end.x;
  }
}

}  // namespace
