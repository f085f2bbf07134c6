// The clock is stored each time its whole seconds change, once per second,
// so a program killed in the middle of a word loses at most the second
// under way.
#include <cstring>
#include <string>

#include "engine_fixture.h"
#include "platform/base/autorelease_pool.h"

namespace {

class ClockTest : public EngineTest {
 protected:
  // Counts the statements that change a settings row from now on.
  void count_writes() {
    store().settings_connection()->setSqlTraceHandler(
        [](void* count, const char* sql) {
          if (std::strncmp(sql, "UPDATE", 6) == 0 || std::strncmp(sql, "INSERT", 6) == 0) ++*static_cast<int*>(count);
        },
        &writes_);
  }
  void TearDown() override {
    if (store().settings_connection()) store().settings_connection()->setSqlTraceHandler(nullptr, nullptr);
    EngineTest::TearDown();
  }
  int writes_ = 0;
};

TEST_F(ClockTest, OneWritePerWholeSecond) {
  engine().startGame();
  count_writes();
  play(10, 0.25f);
  EXPECT_EQ(writes_, 10);
  engine().step(3.5f);  // several seconds in one frame: one write
  EXPECT_EQ(writes_, 11);
  engine().on_enter_background();  // nothing new to store
  EXPECT_EQ(writes_, 11);
  EXPECT_EQ(store().getTimeState(), 13);
}

TEST_F(ClockTest, KillMidWordKeepsTheClockToTheSecond) {
  engine().startGame();
  play(12.5f, 0.25f);
  // What a restart after a kill reads: the file as it is, the engine never closed.
  platform::RefPtr<DB> reopened = DB::create();
  platform::AutoreleasePool::current().clear();
  ASSERT_TRUE(reopened);
  EXPECT_EQ(reopened->getTimeState(), 12);
}

}  // namespace
