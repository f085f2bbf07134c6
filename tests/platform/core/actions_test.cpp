/*
 * Runs actions on nodes of a live scene and checks, frame by frame, what they did to the node and
 * when their callbacks fired. The fixture gives each test a fresh director and scene, and time
 * passes only when a test steps the director by a chosen amount. Callbacks write their name and
 * frame number into a log, so one comparison covers both order and timing. A probe action records
 * the elapsed seconds it sees inside containers. Most expected values follow from the step length
 * times the number of steps.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "director_fixture.h"
#include "platform/actions/action_instant.h"
#include "platform/actions/animate.h"
#include "platform/actions/delay_time.h"
#include "platform/actions/ease_actions.h"
#include "platform/actions/fade_actions.h"
#include "platform/actions/move_actions.h"
#include "platform/actions/repeat.h"
#include "platform/actions/rotate_actions.h"
#include "platform/actions/scale_actions.h"
#include "platform/actions/sequence.h"
#include "platform/actions/spawn.h"
#include "platform/actions/speed.h"
#include "platform/base/create.h"

namespace platform::testing {
namespace {

// Notes the frame number each call happens in.
class FrameLog {
 public:
  // The frame number is read when the call fires, not when it is made. The callback holds a
  // pointer to this log, so the log must outlive the action.
  CallFunc* call(const std::string& name) {
    return CallFunc::create([this, name] { calls.push_back(name + "@" + std::to_string(frame)); });
  }
  std::vector<std::string> calls;
  int frame = 0;
};

// A game-style timed action that reads its elapsed seconds.
class ElapsedProbe : public ActionInterval {
 public:
  // The progress handed to update() is ignored and the elapsed seconds are recorded instead; -1
  // means no update has come yet. A clone is a new probe with its own record, so tests that read
  // the original rely on the container running that very object.
  static ElapsedProbe* create(float d) { return createAndInit<ElapsedProbe>(d); }
  bool init(float d) { return initWithDuration(d); }
  void update(float) override { seen = getElapsed(); }
  ElapsedProbe* clone() const override { return create(getDuration()); }
  float seen = -1;
};

class ActionsF : public DirectorTest {
 protected:
  // The number goes up before the step, so calls made in the first step are logged as frame 1.
  void stepLogged(float dt, int frames) {
    for (int i = 0; i < frames; ++i) {
      ++log.frame;
      step(dt);
    }
  }
  FrameLog log;
};

// At 0.25 s a frame the first wait ends in frame 2. The zero wait takes no frame of its own, so b
// fires there too, and c follows at 0.75 s in frame 3. The remaining second fits into one long
// frame.
TEST_F(ActionsF, SequenceOfWaitsAndCallsFiresEachCallInItsFrame) {
  Node* node = addNode();
  node->runAction(Sequence::create(DelayTime::create(0.5f), log.call("a"), DelayTime::create(0),
                                   log.call("b"), DelayTime::create(0.25f), log.call("c"),
                                   DelayTime::create(1), log.call("d")));
  stepLogged(0.25f, 3);
  EXPECT_EQ(log.calls, (std::vector<std::string>{"a@2", "b@2", "c@3"}));
  stepLogged(1, 1);  // one long frame finishes the rest
  EXPECT_EQ(log.calls.back(), "d@4");
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// 0.7 s is 42 frames and 1.0 s is 60. A sixtieth has no exact float value, so the sums must not
// drift enough to push a call one frame later; the ten extra frames would let a late call show up
// with its wrong number.
TEST_F(ActionsF, SequenceTimingHoldsAtSixtyFramesPerSecond) {
  Node* node = addNode();
  node->runAction(Sequence::create(DelayTime::create(0.7f), log.call("a"), DelayTime::create(0.3f),
                                   log.call("b")));
  stepLogged(1.0f / 60, 70);
  EXPECT_EQ(log.calls, (std::vector<std::string>{"a@42", "b@60"}));
}

// Actions without length need no time of their own, so the whole chain, including the hiding in
// the middle, is done in one step.
TEST_F(ActionsF, InstantOnlySequenceFiresOnTheFirstFrame) {
  Node* node = addNode();
  node->runAction(Sequence::create(log.call("a"), Hide::create(), log.call("b")));
  stepLogged(0.1f, 1);
  EXPECT_EQ(log.calls, (std::vector<std::string>{"a@1", "b@1"}));
  EXPECT_FALSE(node->isVisible());
}

TEST_F(ActionsF, BounceThenCallEndsAfterTwoFramesOfItsLength) {
  Node* node = addNode();
  node->runAction(
      Sequence::create(ScaleTo::create(0.03f, 1.2f), ScaleTo::create(0.03f, 1), log.call("click")));
  // The first part ends exactly on the frame border, so the scale must be seen at its full 1.2
  // with nothing yet taken by the second part. The click comes in the same frame that brings the
  // scale back to 1, not one later.
  stepLogged(0.03f, 1);
  EXPECT_FLOAT_EQ(node->getScale(), 1.2f);
  EXPECT_TRUE(log.calls.empty());
  stepLogged(0.03f, 1);
  EXPECT_EQ(log.calls, (std::vector<std::string>{"click@2"}));
  EXPECT_FLOAT_EQ(node->getScale(), 1);
}

// Timers run before actions within a frame, so an action started by a timer could be stepped in
// that same frame. It must not receive those 0.25 s: the node is still at 0 after the first step
// and at 100 * 0.25 = 25 after the second.
TEST_F(ActionsF, ActionStartedByATimerGetsNoTimeFromBeforeItStarted) {
  Node* node = addNode();
  node->scheduleOnce(
      [node](float) {
        node->runAction(MoveBy::create(1, {100, 0}));
      },
      0.25f, "start");
  step(0.25f);
  EXPECT_FLOAT_EQ(node->getPositionX(), 0);
  step(0.25f);
  EXPECT_FLOAT_EQ(node->getPositionX(), 25);
}

// The half second before the node joins the scene is not saved up. Only the later 0.5 s counts,
// which gives 50 and not 100.
TEST_F(ActionsF, ActionWaitsUntilItsNodeRuns) {
  Node* node = Node::create();
  node->runAction(MoveBy::create(1, {100, 0}));
  step(0.5f);
  EXPECT_FLOAT_EQ(node->getPositionX(), 0);
  scene()->addChild(node);
  step(0.5f);
  EXPECT_FLOAT_EQ(node->getPositionX(), 50);
}

// Removing the node drops its last owner while its own sequence is being stepped, so the sequence
// has to survive that. From then on the test looks only at the scene and the log, since the node
// pointer may no longer be valid.
TEST_F(ActionsF, RemoveSelfEndsTheSequenceSafely) {
  Node* node = addNode();
  AutoreleasePool::current().clear();  // the scene is the only owner
  node->runAction(
      Sequence::create(DelayTime::create(0.1f), RemoveSelf::create(), log.call("after")));
  stepLogged(0.1f, 2);
  EXPECT_EQ(scene()->getChildrenCount(), 0u);
  EXPECT_TRUE(log.calls.empty());  // cleanup stopped the rest
}

TEST_F(ActionsF, SpawnRunsPartsTogetherAndEachEndsOnTime) {
  Node* node = addNode();
  node->runAction(Spawn::create(MoveTo::create(1, {100, 200}), FadeOut::create(0.5f),
                                RotateBy::create(1, 90), ScaleTo::create(0.5f, 2),
                                log.call("now")));
  // A quarter of the way for the one-second parts and half for the 0.5 s ones: opacity 255 * 0.5 =
  // 127.5 rounds to 128, and the scale is halfway from 1 to 2. Parts that finish early keep their
  // end value while the others run on.
  stepLogged(0.25f, 1);
  EXPECT_EQ(node->getPosition(), Vec2(25, 50));
  EXPECT_EQ(node->getOpacity(), 128);
  EXPECT_FLOAT_EQ(node->getRotation(), 22.5f);
  EXPECT_FLOAT_EQ(node->getScale(), 1.5f);
  EXPECT_EQ(log.calls, (std::vector<std::string>{"now@1"}));
  stepLogged(0.25f, 1);
  EXPECT_EQ(node->getOpacity(), 0);
  EXPECT_FLOAT_EQ(node->getScale(), 2);
  stepLogged(0.5f, 1);
  EXPECT_EQ(node->getPosition(), Vec2(100, 200));
  EXPECT_FLOAT_EQ(node->getRotation(), 90);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// The factors apply to the scale found at the start: 1.5 becomes 3 and 6, and the reverse
// multiplies by 1/2 and 1/4 to return to 1.5. A factor of 0 has no inverse, so its reverse is null
// and callers must check for it.
TEST_F(ActionsF, ReversesUndoFromWhereTheyStart) {
  Node* node = addNode();
  node->setScale(1.5f);
  node->setRotation(10);
  auto* grow = ScaleBy::create(0.5f, 2, 4);
  auto* turn = RotateBy::create(0.5f, 30);
  node->runAction(
      Sequence::create(Spawn::create(grow, turn), Spawn::create(grow->reverse(), turn->reverse())));
  step(0.5f);
  EXPECT_FLOAT_EQ(node->getScaleX(), 3);
  EXPECT_FLOAT_EQ(node->getScaleY(), 6);
  step(0.5f);
  EXPECT_FLOAT_EQ(node->getScaleX(), 1.5f);
  EXPECT_FLOAT_EQ(node->getScaleY(), 1.5f);
  EXPECT_FLOAT_EQ(node->getRotation(), 10);
  EXPECT_EQ(ScaleBy::create(1, 0)->reverse(), nullptr);
}

// The turn is the difference brought within half a circle: 0 to 270 goes by -90, 350 to 10 by +20,
// -170 to 170 by -20. The angle itself is not wrapped, so 350 passes through 360, and 720 to 0 is
// no turn at all.
TEST_F(ActionsF, RotateToTurnsTheShortWay) {
  struct Case {
    float from, to, halfway;
  } cases[] = {{0, 90, 45}, {0, 270, -45}, {350, 10, 360}, {-170, 170, -180}, {720, 0, 720}};
  for (const auto& c : cases) {
    Node* node = addNode();
    node->setRotation(c.from);
    node->runAction(RotateTo::create(1, c.to));
    step(0.5f);
    EXPECT_FLOAT_EQ(node->getRotation(), c.halfway) << c.from << " to " << c.to;
  }
}

// Easing in raises the time share to the rate, 0.5^3 = 0.125, and easing out takes the root,
// 0.125^(1/3) = 0.5. A rate of 1 changes nothing.
TEST_F(ActionsF, EasingShapesTheProgress) {
  struct Case {
    bool in;
    float rate, t, x;
  } cases[] = {
      {true, 2, 0.5f, 25},
      {true, 3, 0.5f, 12.5f},
      {true, 2, 1, 100},
      {false, 2, 0.25f, 50},
      {false, 2, 0.5f, 100 * std::sqrt(0.5f)},
      {false, 3, 0.125f, 50},
      {true, 1, 0.3f, 30},
  };
  for (const auto& c : cases) {
    Node* node = addNode();
    auto* move = MoveBy::create(1, {100, 0});
    // The cast gives both branches a common type; pointers to two unrelated ease classes would not
    // compile in one conditional.
    node->runAction(c.in ? static_cast<Action*>(EaseIn::create(move, c.rate))
                         : EaseOut::create(move, c.rate));
    step(c.t);
    EXPECT_NEAR(node->getPositionX(), c.x, 1e-3)
        << (c.in ? "in " : "out ") << c.rate << " at " << c.t;
  }
}

TEST_F(ActionsF, SpeedMultipliesTheTimeGivenToTheInnerAction) {
  Node* node = addNode();
  auto* probe = ElapsedProbe::create(100);
  auto* speed = Speed::create(probe, 2);
  node->runAction(speed);
  step(0.25f);
  EXPECT_FLOAT_EQ(probe->seen, 0.5f);
  // A new speed counts only for time still to come: 0.25 * 2 = 0.5 s are already behind, and 1 *
  // 0.5 adds the other half.
  speed->setSpeed(0.5f);
  step(1);
  EXPECT_FLOAT_EQ(probe->seen, 1);

  Node* mover = addNode();
  mover->runAction(Speed::create(MoveBy::create(1, {100, 0}), 4));
  step(0.125f);
  EXPECT_FLOAT_EQ(mover->getPositionX(), 50);
  step(0.125f);
  EXPECT_FLOAT_EQ(mover->getPositionX(), 100);
  EXPECT_EQ(mover->getNumberOfRunningActions(), 0u);
}

// After 1 s, of which 0.5 s went into the wait, the probe must see 0.5 seconds and not its share
// of 0.25, even through two containers.
TEST_F(ActionsF, PartsOfContainersKeepTheirElapsedSeconds) {
  Node* node = addNode();
  auto* probe = ElapsedProbe::create(2);
  node->runAction(Sequence::create(DelayTime::create(0.5f), EaseIn::create(probe, 1)));
  step(0.25f, 4);
  EXPECT_FLOAT_EQ(probe->seen, 0.5f);
}

// The 0.3 s loop ends its rounds at 0.3, 0.6, 0.9, 1.2, 1.5 and 1.8 s, hence frames 2, 3, 4, 5, 6
// and 8. Without carrying the leftover of a frame into the next round it would fire only in every
// second frame.
TEST_F(ActionsF, RepeatsRestartAndCarryLeftoverTime) {
  Node* node = addNode();
  node->runAction(Repeat::create(Sequence::create(DelayTime::create(0.5f), log.call("r")), 3));
  node->runAction(RepeatForever::create(Sequence::create(DelayTime::create(0.3f), log.call("f"))));
  stepLogged(0.25f, 8);
  EXPECT_EQ(log.calls, (std::vector<std::string>{"r@2", "f@2", "f@3", "r@4", "f@4", "f@5", "r@6",
                                                 "f@6", "f@8"}));
  EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionsF, StoppingByHandleAndByTag) {
  Node* node = addNode();
  Action* move = node->runAction(MoveBy::create(1, {100, 0}));
  Action* fade = node->runAction(FadeOut::create(1));
  fade->setTag(4);
  EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
  EXPECT_EQ(node->getActionByTag(4), fade);
  node->stopAction(move);
  node->stopActionByTag(4);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
  // A stopped action lets go of its node. The step below then shows that neither the move nor the
  // fade has any effect left.
  EXPECT_EQ(move->getTarget(), nullptr);
  step(0.5f);
  EXPECT_EQ(node->getPositionX(), 0);
  EXPECT_EQ(node->getOpacity(), 255);
}

// A sprite-like node for frame animation.
class FramedNode : public Node, public AnimationFrameTarget {
 public:
  static FramedNode* create() { return createAndInit<FramedNode>(); }
  // Keeps the full history, so a test can see frames that were shown and replaced later.
  void showAnimationFrame(Ref* frame) override { shown.push_back(frame); }
  Ref* getShownAnimationFrame() const override { return shown.empty() ? nullptr : shown.back(); }
  std::vector<Ref*> shown;
};

// The steps end at 0.04, 0.08, 0.16 and 0.24 s. Frame 0 covers the first 0.08 s, and a frame gives
// way exactly on its border. Plain nodes serve as frames because only their identity is compared.
TEST_F(ActionsF, AnimateShowsEachFrameForItsTime) {
  std::vector<Ref*> frames = {Node::create(), Node::create(), Node::create()};
  auto* node = FramedNode::create();
  scene()->addChild(node);
  node->runAction(RepeatForever::create(Animate::create(Animation::create(frames, 0.08f))));
  step(0.04f);
  step(0.04f);
  step(0.08f);
  step(0.08f);  // the round ends: the loop is back on the first frame at once
  EXPECT_EQ(node->shown, (std::vector<Ref*>{frames[0], frames[1], frames[2], frames[0]}));
  EXPECT_EQ(Animation::create({}, 0.1f), nullptr);
}

}  // namespace
}  // namespace platform::testing
