/*
 * Drives node timers frame by frame through the director fixture and checks in which frame, how
 * often and in what order their callbacks run. A test schedules callbacks on nodes, advances time
 * with step(), then compares what the callbacks recorded. The later tests change timers or nodes
 * from inside a running callback, where cancelling, rescheduling or destroying must take effect at
 * once.
 */
#include "platform/runtime/scheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "director_fixture.h"
#include "platform/scene/node.h"

namespace platform::testing {
namespace {

using Timers = DirectorTest;

// Frames of 0.25 s; which frames (1-based) a timer fires in.
TEST_F(Timers, FireInTheFrameTheirTimeIsReached) {
  struct Case {
    const char* name;
    float interval;
    // Counts the firings after the first: 2 repeats with a delay of 0.25 s and an interval of 0.5
    // s fire at 0.25, 0.75 and 1.25 s, which are frames 1, 3 and 5.
    unsigned repeat;
    float delay;
    std::vector<int> frames;
  } cases[] = {
      {"once after 0.5 s", 0, 0, 0.5f, {2}},
      {"once, no delay", 0, 0, 0, {1}},
      {"every frame", 0, Node::kRepeatForever, 0, {1, 2, 3, 4, 5, 6, 7, 8}},
      {"every 0.5 s forever", 0.5f, Node::kRepeatForever, 0.5f, {2, 4, 6, 8}},
      {"every 0.5 s, 2 repeats", 0.5f, 2, 0.25f, {1, 3, 5}},
      {"every 0.3 s: first after one interval", 0.3f, Node::kRepeatForever, 0, {2, 3, 4, 5, 6, 8}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Node* node = addNode();
    std::vector<int> frames;
    // Declared outside the loop because the callback reads it by reference to record the frame
    // being stepped.
    int frame = 0;
    node->schedule([&](float) { frames.push_back(frame); }, "k", c.interval, c.repeat, c.delay);
    for (frame = 1; frame <= 8; ++frame) step(0.25f);
    EXPECT_EQ(frames, c.frames);
    // The callback refers to locals of this iteration, so its timer must not live on into the next
    // case.
    node->removeFromParent();
  }
}

TEST_F(Timers, LongFrameCatchesUpRepeats) {
  Node* node = addNode();
  int calls = 0;
  node->schedule(
      [&](float dt) {
        EXPECT_FLOAT_EQ(dt, 1);
        ++calls;
      },
      "clock", 1);
  // One frame passes the marks at 1, 2 and 3 s, so three calls are due, and each is told the
  // interval of 1 s rather than the frame's 3.5 s.
  step(3.5f);
  EXPECT_EQ(calls, 3);
}

TEST_F(Timers, ScheduleOnceWithSixtyHertzFramesIsNotLate) {
  Node* node = addNode();
  int fired_at = 0, frame = 0;
  node->scheduleOnce([&](float) { fired_at = frame; }, 1.0f, "later");
  // Sixty rounded steps of 1/60 need not add up to exactly 1, yet the timer must not slip to frame
  // 61. The ten extra frames would overwrite fired_at if it fired again.
  for (frame = 1; frame <= 70; ++frame) step(1.0f / 60);
  EXPECT_EQ(fired_at, 60);
  EXPECT_FALSE(node->isScheduled("later"));
}

TEST_F(Timers, CallbacksMayCancelThemselvesAndScheduleOthers) {
  Node* node = addNode();
  std::vector<std::string> calls;
  node->schedule(
      [&](float) {
        calls.push_back("repeat");
        node->unschedule("repeat");
        node->scheduleOnce([&](float) { calls.push_back("follow-up"); }, 0, "follow-up");
      },
      "repeat", 0);
  step(0.1f);
  EXPECT_EQ(calls,
            (std::vector<std::string>{"repeat"}));  // scheduled inside: not in the same frame
  step(0.1f);
  EXPECT_EQ(calls, (std::vector<std::string>{"repeat", "follow-up"}));
  // A third frame shows that both timers are spent.
  step(0.1f);
  EXPECT_EQ(calls.size(), 2u);
}

TEST_F(Timers, TimerCancelledByAnEarlierOneInTheSameFrameDoesNotFire) {
  Node* node = addNode();
  Node* other = addNode();
  std::vector<std::string> calls;
  node->scheduleOnce(
      [&](float) {
        calls.push_back("first");
        node->unschedule("second");
        other->cleanup();  // a removed node takes its due timers along
      },
      0.5f, "first");
  node->scheduleOnce([&](float) { calls.push_back("second"); }, 0.5f, "second");
  // Due in the same frame as the two timers above but scheduled after "first", so it is still
  // waiting when "first" cleans up its node.
  other->schedule([&](float) { calls.push_back("other"); }, "tick", 0.5f);
  step(0.5f, 3);
  EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
}

TEST_F(Timers, OnceTimerMayScheduleItsOwnKeyAgain) {
  Node* node = addNode();
  int calls = 0;
  std::function<void(float)> again = [&](float) {
    ++calls;
    // The key is already free while the callback runs, so scheduling under it again starts a new
    // timer that is not wiped out afterwards.
    EXPECT_FALSE(node->isScheduled("next"));
    if (calls < 3) node->scheduleOnce(again, 0.5f, "next");
  };
  node->scheduleOnce(again, 0.5f, "next");
  step(0.5f, 10);
  EXPECT_EQ(calls, 3);
}

TEST_F(Timers, RescheduleReplacesAndCancelStops) {
  Node* node = addNode();
  std::vector<int> calls;
  node->scheduleOnce([&](float) { calls.push_back(1); }, 0.5f, "k");
  // Takes over the key, so the callback due at 0.5 s never runs and only the one due at 1 s does.
  node->scheduleOnce([&](float) { calls.push_back(2); }, 1.0f, "k");
  EXPECT_TRUE(node->isScheduled("k"));
  step(0.5f, 3);
  EXPECT_EQ(calls, (std::vector<int>{2}));
  node->scheduleOnce([&](float) { calls.push_back(3); }, 0.5f, "k");
  node->unschedule("k");
  step(0.5f, 3);
  EXPECT_EQ(calls, (std::vector<int>{2}));
}

TEST_F(Timers, KeysBelongToTheirNodeAndCleanupStopsThem) {
  Node* a = addNode();
  Node* b = addNode();
  int aCalls = 0, bCalls = 0;
  a->schedule([&](float) { ++aCalls; }, "same");
  b->schedule([&](float) { ++bCalls; }, "same");
  a->unschedule("same");
  EXPECT_TRUE(b->isScheduled("same"));
  b->cleanup();
  EXPECT_FALSE(b->isScheduled("same"));
  step(1);
  EXPECT_EQ(aCalls + bCalls, 0);
}

TEST_F(Timers, OrderIsUpdatesThenTimersInSchedulingOrder) {
  std::vector<std::string> order;
  struct Updating : Node {
    // A local struct cannot use the test's local variables, so it gets a pointer to the list.
    std::vector<std::string>* order;
    void update(float) override { order->push_back("update " + getName()); }
  };
  Node* first = addNode();
  Node* second = addNode();
  // Scheduled before the timer of the first node, so the expected order can only come from
  // scheduling, not from the order the nodes were added.
  second->schedule([&](float) { order.push_back("timer second"); }, "t");
  first->schedule([&](float) { order.push_back("timer first"); }, "t");
  auto* updating = new Updating();
  updating->order = &order;
  updating->setName("u");
  scene()->addChild(updating);
  updating->release();
  // Requested after both timers were scheduled, yet the update is expected to run ahead of them.
  updating->scheduleUpdate();
  step(0.1f);
  EXPECT_EQ(order, (std::vector<std::string>{"update u", "timer second", "timer first"}));
}

TEST_F(Timers, NodeDestroyedByItsOwnTimerIsSafe) {
  Node* node = addNode();
  int calls = 0;
  node->schedule(
      [&, node](float) {
        ++calls;
        node->removeFromParent();  // the last owner lets go inside the callback
      },
      "bye");
  // Drops references still waiting in the pool; otherwise one of them could keep the node alive
  // past its removal in the callback.
  AutoreleasePool::current().clear();
  step(0.1f);
  step(0.1f);
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace platform::testing
