// A word base that SQLite cannot read leaves the engine without a word; the
// program goes on and the stored game is kept.
#include <algorithm>
#include <ostream>
#include <string>

#include "engine_fixture.h"

namespace {

// The name becomes the ending of the test's name, where googletest accepts only letters, digits
// and underscores; the sql is run on the word base to break it.
struct Damage {
  const char* name;
  const char* sql;
};

// googletest finds this by argument type and shows the case by its name instead of dumping its
// bytes.
void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

class DamagedBaseTest : public EngineTest, public testing::WithParamInterface<Damage> {
 protected:
  // Counts the lines, so that the test can require the failure to be reported once and not over
  // and over.
  long failures_logged() const {
    return std::count_if(log_.begin(), log_.end(),
                         [](const std::string& l) { return l.find("words base cannot be read") != std::string::npos; });
  }
};

TEST_P(DamagedBaseTest, ShippedDamagedLeavesNoWordAndNoCrash) {
  ship_english(numbered_words(20, 2));
  run_sql(assets_ + "enwords.db", GetParam().sql);
  GameEngine& game = engine();
  EXPECT_NO_THROW(game.startGame());
  EXPECT_TRUE(game.isGameStarted());
  EXPECT_FALSE(game.has_word());
  EXPECT_TRUE(game.get_next_words().empty());
  EXPECT_EQ(failures_logged(), 1);

  // Without a word nothing moves: 30 seconds of play leave the clock at 0, and the skip costs none
  // of the 100 crystals.
  game.add_crystalls(100);
  play(30);
  game.skip_word();
  EXPECT_EQ(game.get_elapsed_time(), 0);
  EXPECT_EQ(game.get_crystalls_number(), 100);

  EXPECT_NO_THROW(restart());
  EXPECT_TRUE(engine().isGameStarted());
  EXPECT_FALSE(engine().has_word());
  EXPECT_NO_THROW(engine().set_new_current_word());
  EXPECT_FALSE(engine().has_word());
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedBaseTest,
                         testing::Values(Damage{"NoDefinitionTable", "DROP TABLE definition;"},
                                         Damage{"NoPassedColumn", "ALTER TABLE word RENAME COLUMN passed TO gone;"}),
                         [](const auto& info) { return std::string(info.param.name); });

using DamagedDuringPlayTest = EngineTest;

TEST_F(DamagedDuringPlayTest, GuessIsBookedAndTheStoredGameSurvivesARepair) {
  engine().startGame();
  engine().openHint(2);
  play(5);
  int word = engine().get_cur_word_descriptor().getID();
  unsigned hints = engine().get_hints_status();
  // The column goes missing under a running game, so the word is already loaded when the guess is
  // made but cannot be marked passed.
  run_sql(installed_english(), "ALTER TABLE word RENAME COLUMN passed TO gone;");

  EXPECT_NO_THROW(engine().set_cur_word_guessed(false));
  EXPECT_EQ(engine().get_score(), 1);
  EXPECT_EQ(engine().get_crystalls_number(), 2);
  EXPECT_TRUE(store().getPauseModeState());
  EXPECT_TRUE(logged("word " + std::to_string(word) + " not marked passed"));

  EXPECT_NO_THROW(restart());
  EXPECT_FALSE(engine().has_word());
  EXPECT_TRUE(logged("words base cannot be read"));
  // The start without a word must not overwrite the stored hints, which belong to the word that
  // returns after the repair.
  EXPECT_EQ(store().getWordsHintState(), static_cast<int>(hints));

  run_sql(installed_english(), "ALTER TABLE word RENAME COLUMN gone TO passed;");
  restart();
  GameEngine& game = engine();
  ASSERT_TRUE(game.has_word());
  // The base never recorded the guess, while the score and the pause were stored, so the same word
  // comes back already guessed, in the pause that follows it.
  EXPECT_EQ(game.get_cur_word_descriptor().getID(), word);
  EXPECT_TRUE(game.is_pause_between_words());
  EXPECT_EQ(game.get_hints_status(), hints);
  EXPECT_EQ(game.get_score(), 1);
}

}  // namespace
