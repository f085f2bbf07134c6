// A disk that stops taking writes in the middle of a game: the game goes on
// from its in-memory state, each failing store call is logged once, and no
// exception leaves the engine. The fault is injected on the live settings
// connection, since tests run as root and root writes through file modes.
#include <ostream>
#include <string>
#include <vector>

#include "engine_fixture.h"
#include "support/disk_faults.h"

namespace {

// A booking's store calls that fail: every write on a read-only disk (the
// clock's whole second is stored already), only the new key on a full one.
struct BookingFault {
  DiskFault disk;
  std::vector<std::string> failing_calls;
};

void PrintTo(const BookingFault& fault, std::ostream* out) { *out << fault.disk.name; }

class StoreFailureTest : public EngineTest, public testing::WithParamInterface<BookingFault> {
 protected:
  // The calls named by "store call <name> failed" lines from line `from` on.
  std::vector<std::string> failed_calls(size_t from) const {
    const std::string marker = "store call ";
    std::vector<std::string> calls;
    for (size_t i = from; i < log_.size(); ++i) {
      size_t at = log_[i].find(marker);
      if (at == std::string::npos) continue;
      at += marker.size();
      calls.push_back(log_[i].substr(at, log_[i].find(" failed", at) - at));
    }
    return calls;
  }
  SqlDatabase& settings() { return *store().settings_connection(); }
};

TEST_P(StoreFailureTest, BookingCompletesAndTheGameGoesOn) {
  GameEngine& game = engine();
  game.startGame();
  play(3);
  size_t from = log_.size();
  GetParam().disk.fail(settings());

  EXPECT_NO_THROW(game.set_cur_word_guessed(false));
  EXPECT_EQ(game.get_score(), 1);
  EXPECT_TRUE(game.is_pause_between_words());
  EXPECT_EQ(game.get_crystalls_number(), 3);
  ASSERT_EQ(services_.checks.size(), 1u);
  EXPECT_EQ(services_.checks[0].score, 1);
  EXPECT_EQ(services_.checks[0].first_association_streak, 1u);
  EXPECT_EQ(failed_calls(from), GetParam().failing_calls);

  EXPECT_NO_THROW({
    game.set_new_current_word();
    play(2);
    game.add_seconds(1);
    game.on_enter_background();
    game.skip_word();
    game.change_locale(GE_LOCALE_RU);
    game.change_locale(GE_LOCALE_EN);
    game.startGame();
  });
  EXPECT_TRUE(game.has_word());
  EXPECT_EQ(game.get_score(), 0);

  // The first write once the disk is back stores everything kept.
  GetParam().disk.recover(settings());
  game.add_crystalls(10);
  int crystals = game.get_crystalls_number();
  int word = game.get_cur_word_descriptor().getID();
  unsigned hints = game.get_hints_status();
  restart();
  EXPECT_TRUE(engine().isGameStarted());
  EXPECT_EQ(engine().get_crystalls_number(), crystals);
  EXPECT_EQ(engine().get_cur_word_descriptor().getID(), word);
  EXPECT_EQ(engine().get_hints_status(), hints);
  EXPECT_EQ(engine().get_score(), 0);
  EXPECT_FALSE(engine().is_pause_between_words());
}

INSTANTIATE_TEST_SUITE_P(Faults, StoreFailureTest,
                         testing::Values(BookingFault{disk_faults::kReadOnly,
                                                      {"updatePassedWordsState", "updatePauseModeState",
                                                       "updateCrystallsAmount"}},
                                         BookingFault{disk_faults::kFull, {"updateCrystallsAmount"}}),
                         [](const auto& info) { return std::string(info.param.disk.name); });

}  // namespace
