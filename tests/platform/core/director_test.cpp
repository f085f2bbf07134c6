/*
 * Drives the director one frame at a time and checks what a frame does and in which order, how
 * work from other threads gets in, and what a reset puts back. Tasks are queued when posted and
 * run inside a later step on the stepping thread.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "director_fixture.h"
#include "platform/actions/action_instant.h"
#include "platform/render/null_renderer.h"

namespace platform::testing {
namespace {

using Frames = DirectorTest;

TEST_F(Frames, TasksPostedFromOtherThreadsRunInsideStepInOrder) {
  std::vector<int> ran;
  std::atomic<bool> onMainThread{true};
  auto main = std::this_thread::get_id();
  std::thread worker([&] {
    // The index is copied because the task runs after this loop has ended. The vector needs no
    // lock, since only the stepping thread touches it.
    for (int i = 0; i < 100; ++i)
      director()->runOnMainThread([&, i] {
        ran.push_back(i);
        if (std::this_thread::get_id() != main) onMainThread = false;
      });
  });
  worker.join();
  EXPECT_TRUE(ran.empty());  // nothing runs before the frame
  step(0.f);
  ASSERT_EQ(ran.size(), 100u);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(ran[i], i);
  EXPECT_TRUE(onMainThread);
}

// A frame runs only the tasks queued before it began on them, so a task that keeps posting itself
// cannot hold up a frame forever.
TEST_F(Frames, TaskPostedByATaskWaitsForTheNextFrame) {
  int second = 0;
  director()->runOnMainThread([&] { director()->runOnMainThread([&] { ++second; }); });
  step(0.f);
  EXPECT_EQ(second, 0);
  step(0.f);
  EXPECT_EQ(second, 1);
}

TEST_F(Frames, OneFrameRunsTimersActionsTasksThenDraws) {
  NullRenderer renderer;
  director()->setRenderer(&renderer);
  std::vector<std::string> order;
  Node* node = addNode();
  node->schedule([&](float) { order.push_back("timer"); }, "t", 0);
  node->runAction(CallFunc::create([&] { order.push_back("action"); }));
  director()->runOnMainThread([&] { order.push_back("task"); });
  step(0.1f);
  EXPECT_EQ(order, (std::vector<std::string>{"timer", "action", "task"}));
  EXPECT_EQ(renderer.frames(), 1);
  EXPECT_EQ(renderer.viewSize(), director()->getDesignResolutionSize());
  EXPECT_EQ(renderer.visited().size(), 2u);  // the scene and the node
}

TEST_F(Frames, SettingsAndReset) {
  director()->setAnimationInterval(0.1f);
  director()->setAnimationInterval(1.0f / 30);
  EXPECT_FLOAT_EQ(director()->getAnimationInterval(), 1.0f / 30);
  EXPECT_EQ(director()->getAnimationIntervalChanges(), 2);
  director()->end();
  EXPECT_TRUE(director()->isEnded());
  director()->setFrameSize({1080, 1920});
  // Frame coordinates grow downwards and world ones upwards: y 0 becomes 960, and 1080 pixels
  // across become 540.
  EXPECT_EQ(director()->convertFrameToWorld({1080, 0}), Vec2(540, 960));  // top right
  EXPECT_EQ(director()->convertFrameToWorld({0, 1920}), Vec2(0, 0));
  director()->reset();
  EXPECT_FALSE(director()->isEnded());
  EXPECT_EQ(director()->getRunningScene(), nullptr);
  EXPECT_EQ(director()->getAnimationIntervalChanges(), 0);
}

}  // namespace
}  // namespace platform::testing
