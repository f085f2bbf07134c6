// Prices and thresholds on both sides of their edge, and the association
// slots at their ends, where a bound moved by one changes what the player
// is given.
#include <string>

#include "engine_fixture.h"

namespace {

using EdgesTest = EngineTest;

void set_crystals(GameEngine& game, int amount) {
  game.substruct_crystalls_number(game.get_crystalls_number());
  game.add_crystalls(amount);
}

TestWord word_with(int associations) {
  TestWord word{1, "WORD", 1, {}};
  for (int i = 0; i < associations; ++i) word.associations.push_back("A" + std::to_string(i));
  return word;
}

TEST_F(EdgesTest, PresentStopsAtThePriceOfALetter) {
  for (int crystals : {14, 15}) {
    SCOPED_TRACE(crystals);
    GameEngine& game = engine();
    game.startGame();
    store().updateCrystallsPresentedNum(0);
    game.load();
    set_crystals(game, crystals);
    int presents = 0;
    game.set_on_present_crystalls_handler([&] { ++presents; });
    open_further_associations();
    game.step(0.1f);
    bool given = crystals < GameEngine::kOpenLetterPrice;
    EXPECT_EQ(presents, given ? 1 : 0);
    EXPECT_EQ(store().getCrystallsAmount(), crystals + (given ? GameEngine::kPresentCrystals : 0));
  }
}

TEST_F(EdgesTest, SimpleWordsComeBackAtThirtyNineCrystalsNotForty) {
  for (int crystals : {39, 40}) {
    SCOPED_TRACE(crystals);
    GameEngine& game = engine();
    game.startGame();
    store().updateOnlySimpleWordsState(false);
    game.load();
    game.set_cur_word_guessed(false);
    set_crystals(game, crystals);  // after the pay for closed associations
    game.set_new_current_word();
    EXPECT_EQ(store().getOnlySimpleWordsState(), crystals <= 39);
  }
}

// The first association is always shown, so only the three further ones
// can be left closed. A word of three associations has no state chosen
// (0), where counting slot 0 too would find a fourth.
TEST_F(EdgesTest, GuessOnTheFirstAssociationPaysForThreeClosedOnes) {
  ship_english({word_with(3)});
  GameEngine& game = engine();
  game.startGame();
  set_crystals(game, 0);
  game.set_cur_word_guessed(false);
  EXPECT_EQ(game.get_crystalls_number(), 3);
  const auto& check = services_.checks.back();
  EXPECT_TRUE(check.no_hints);
  EXPECT_EQ(check.first_association_streak, 1u);
}

TEST_F(EdgesTest, SlotPastTheLastIsRefusedOnAWordWithNoStateChosen) {
  ship_english({word_with(3)});
  GameEngine& game = engine();
  game.startGame();
  ASSERT_EQ(game.get_hints_status(), 0u);
  for (int slot : {4, -1}) game.openHint(slot);
  EXPECT_EQ(game.get_hints_status(), 0u);
  EXPECT_EQ(store().getWordsHintState(), 0);
}

}  // namespace
