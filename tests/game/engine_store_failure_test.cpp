// A disk that stops taking writes in the middle of a game: the game goes on
// from its in-memory state, each failing store call is logged once, and no
// exception leaves the engine. The fault is injected on the live settings
// connection, since tests run as root and root writes through file modes.
#include <ostream>
#include <string>
#include <vector>

#include "engine_fixture.h"
#include "storage/sql_exceptions.h"

namespace {

struct DiskFault {
  const char* name;
  void (*fail)(SqlDatabase&);
  void (*recover)(SqlDatabase&);
  // The store calls of a booking that fail: every write on a read-only
  // disk, only the new key on a full one.
  std::vector<std::string> booking_failures;
};

void PrintTo(const DiskFault& fault, std::ostream* out) { *out << fault.name; }

void read_only(SqlDatabase& db) { db.sqlExecute("PRAGMA query_only = ON;"); }
void writable(SqlDatabase& db) { db.sqlExecute("PRAGMA query_only = OFF;"); }

// No free page and the last one filled up: a new key finds no room, a value
// rewritten in place still does.
void full(SqlDatabase& db) {
  db.sqlExec("PRAGMA max_page_count = %d;", db.getScalar("PRAGMA page_count;", 0));
  try {
    for (int row = 0; row < 100000; ++row) db.sqlExecute("INSERT INTO settings (name, value) VALUES ('~', 'x');");
  } catch (const SqlDatabaseException&) {
  }
}
void roomy(SqlDatabase& db) { db.sqlExecute("PRAGMA max_page_count = 1073741823;"); }

class StoreFailureTest : public EngineTest, public testing::WithParamInterface<DiskFault> {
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
  GetParam().fail(settings());

  EXPECT_NO_THROW(game.set_cur_word_guessed(false));
  EXPECT_EQ(game.get_score(), 1);
  EXPECT_TRUE(game.is_pause_between_words());
  EXPECT_EQ(game.get_crystalls_number(), 3);
  ASSERT_EQ(services_.checks.size(), 1u);
  EXPECT_EQ(services_.checks[0].score, 1);
  EXPECT_EQ(services_.checks[0].first_association_streak, 1u);
  EXPECT_EQ(failed_calls(from), GetParam().booking_failures);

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

  GetParam().recover(settings());
  game.add_crystalls(10);
  EXPECT_EQ(store().getCrystallsAmount(), game.get_crystalls_number());
}

INSTANTIATE_TEST_SUITE_P(
    Faults, StoreFailureTest,
    testing::Values(DiskFault{"ReadOnly", read_only, writable,
                              {"updatePassedWordsState", "updatePauseModeState", "updateTimeState",
                               "updateCrystallsAmount"}},
                    DiskFault{"Full", full, roomy, {"updateCrystallsAmount"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
