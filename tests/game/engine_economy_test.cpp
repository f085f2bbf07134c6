// Crystals: the paid helps, presents, the rewarded video; cryptocoins; gifts.
#include <climits>
#include <functional>
#include <string>

#include "base/locales.h"
#include "engine_fixture.h"

namespace {

using EconomyTest = EngineTest;

// Pairs each price with the balance one below it: 15 for a letter, 5 for a skip, 30 for removing
// letters. An allowed help must charge the whole price, call its handler once and send one
// analytics event. A refused one must leave balance, word, handlers and analytics untouched.
TEST_F(EconomyTest, HelpsNeedTheirPriceAndChargeIt) {
  struct Case {
    const char* help;
    int crystals;
    bool allowed;
    const char* event;
  };
  const Case cases[] = {
      {"open letter", 14, false, "letter_openned"},
      {"open letter", 15, true, "letter_openned"},
      {"skip word", 4, false, "skip_word"},
      {"skip word", 5, true, "skip_word"},
      {"remove letters", 29, false, "letters_deleted"},
      {"remove letters", 30, true, "letters_deleted"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.help << " with " << c.crystals);
    GameEngine& game = engine();
    game.startGame();
    // The same engine serves each case, so what is left from the last one is drained first. The
    // balance is then exactly the number in the table.
    game.substruct_crystalls_number(game.get_crystalls_number());
    game.add_crystalls(c.crystals);
    // Cleared after the set-up, so that the exact comparison of calls at the end sees only what
    // the help itself sends.
    kit_.clear();
    int word = game.get_cur_word_descriptor().getID();
    std::vector<std::string> handled;
    // The handlers capture this pass's list by reference, so they have to be set again in each
    // pass. Otherwise a help would write to a list that has already gone.
    game.set_on_letter_openned_handler(
        [&](unsigned position) { handled.push_back("letter " + std::to_string(position)); });
    game.set_on_word_skipped_handler([&] { handled.push_back("skipped"); });
    game.set_on_unused_closed_handler([&] { handled.push_back("removed"); });
    std::string expected;
    if (std::string(c.help) == "open letter") {
      EXPECT_EQ(game.is_available_open_letter(), c.allowed);
      game.open_letter(3);
      expected = "letter 3";
    } else if (std::string(c.help) == "skip word") {
      EXPECT_EQ(game.is_avalable_skip_word(), c.allowed);
      game.skip_word();
      expected = "skipped";
      // The only help that changes the word is the skip, and only when it was paid for: with 4
      // crystals the ID stays the same, with 5 it must differ.
      EXPECT_EQ(game.get_cur_word_descriptor().getID() != word, c.allowed);
    } else {
      EXPECT_EQ(game.is_available_close_unused_letters(), c.allowed);
      game.close_unused_letters();
      expected = "removed";
    }
    // Where the help is allowed the balance equals its price, so exactly 0 is left: 30 - 30 for
    // removing letters. A refusal keeps the full amount, such as 29.
    EXPECT_EQ(game.get_crystalls_number(), c.allowed ? 0 : c.crystals);
    EXPECT_EQ(store().getCrystallsAmount(), game.get_crystalls_number());
    EXPECT_EQ(handled, c.allowed ? std::vector<std::string>{expected} : std::vector<std::string>{});
    EXPECT_EQ(kit_.calls, c.allowed ? std::vector<std::string>{std::string("analytics.event ") + c.event + " lang=en"}
                                    : std::vector<std::string>{});
  }
}

TEST_F(EconomyTest, HelpsRefuseWithoutAWordInPlay) {
  // The play screen hides its buttons then, but the engine must not charge
  // for a word that is already booked or a game that is over.
  struct Case {
    const char* when;
    std::function<void(GameEngine&)> reach;
  };
  const Case cases[] = {
      {"between words", [](GameEngine& g) { g.set_cur_word_guessed(false); }},
      {"after the end", [](GameEngine& g) { g.step(GameEngine::kGameSeconds); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.when);
    GameEngine& game = engine();
    game.startGame();
    c.reach(game);
    // 100 crystals cover even the dearest help at 30, so a refusal here can only come from the
    // state of the game and not from a lack of crystals.
    game.add_crystalls(100);
    // Read after the state is reached and the crystals are added, because a guess pays for the
    // associations left closed and so moves the balance.
    int crystals = game.get_crystalls_number();
    int word = game.get_cur_word_descriptor().getID();
    // Reaching the state sends analytics of its own, such as game_finished at the end of the
    // budget. Only calls made by the three helps may count below.
    kit_.clear();
    int handled = 0;
    game.set_on_letter_openned_handler([&](unsigned) { ++handled; });
    game.set_on_word_skipped_handler([&] { ++handled; });
    game.set_on_unused_closed_handler([&] { ++handled; });
    game.open_letter(0);
    game.skip_word();
    game.close_unused_letters();
    EXPECT_EQ(game.get_crystalls_number(), crystals);
    EXPECT_EQ(game.get_cur_word_descriptor().getID(), word);
    EXPECT_EQ(handled, 0);
    EXPECT_EQ(kit_.calls, std::vector<std::string>{});
  }
}

// Follows the balance over both ends: 40 - 100 stops at 0, taking away -7 adds 7, and too large a
// sum stops at INT_MAX. The store has to show the same bounded value as the engine.
TEST_F(EconomyTest, CrystalsStayBetweenZeroAndTheLargestInt) {
  GameEngine& game = engine();
  game.add_crystalls(40);
  game.substruct_crystalls_number(100);
  EXPECT_EQ(game.get_crystalls_number(), 0);
  EXPECT_EQ(store().getCrystallsAmount(), 0);
  game.substruct_crystalls_number(-7);
  EXPECT_EQ(game.get_crystalls_number(), 7);
  // UINT_MAX turned into an int would be -1 and leave 6 crystals. The expected INT_MAX shows that
  // the amount is handled as a huge one.
  game.add_crystalls(UINT_MAX);
  EXPECT_EQ(game.get_crystalls_number(), INT_MAX);
  // One more crystal at the upper bound must not wrap round to a negative balance.
  game.add_crystalls(1);
  EXPECT_EQ(store().getCrystallsAmount(), INT_MAX);
}

// One way of failing a condition of the present (or none).
struct PresentCase {
  const char* what;
  // Runs with 14 crystals and associations 1 and 2 open, just before association 3 is opened. It
  // breaks at most one condition, so a missing present points to that condition.
  std::function<void(GameEngine&, DB&)> arrange;
  bool given;
};

TEST_F(EconomyTest, PresentComesOnlyToAStuckPoorPlayer) {
  const PresentCase cases[] = {
      {"all conditions hold", [](GameEngine&, DB&) {}, true},
      {"between words",
       [](GameEngine& g, DB&) {
         // The guess pays one crystal for association 3, which makes 15. That alone would stop the
         // present, so the next line takes the crystal back and leaves the pause as the only
         // reason.
         g.set_cur_word_guessed(false);
         g.substruct_crystalls_number(1);  // back to 14 after the crystal for association 3
       },
       false},
      {"three given",
       [](GameEngine& g, DB& db) {
         // The engine takes the count from the store in load(), so a write to the store has no
         // effect on the running engine until it is loaded again.
         db.updateCrystallsPresentedNum(3);
         g.load();
       },
       false},
      {"can buy a letter", [](GameEngine& g, DB&) { g.add_crystalls(15); }, false},
      {"score 50",
       [](GameEngine& g, DB& db) {
         db.updatePassedWordsState(50);
         g.load();
       },
       false},
  };
  for (const PresentCase& c : cases) {
    SCOPED_TRACE(c.what);
    GameEngine& game = engine();
    game.startGame();
    // Starting a game does not reset the count of presents, and earlier cases raise it. It is set
    // to 0 in the store and loaded, so that each case starts with all presents left.
    store().updateCrystallsPresentedNum(0);
    game.load();
    game.substruct_crystalls_number(game.get_crystalls_number());
    // 14 is the largest balance that still counts as poor, one below the 15 a letter costs.
    game.add_crystalls(14);
    int presents = 0;
    game.set_on_present_crystalls_handler([&] { ++presents; });
    kit_.clear();
    game.openHint(1);
    game.openHint(2);
    c.arrange(game, store());
    // Taken after the arrangement, since one case adds 15 crystals and starts from 29 and not from
    // 14.
    int before = game.get_crystalls_number();
    game.step(0.1f);
    EXPECT_EQ(presents, 0);  // association 3 is still closed
    game.openHint(3);
    game.step(0.1f);
    EXPECT_EQ(presents, c.given ? 1 : 0);  // in the first frame that qualifies
    // A second frame must not give again. After the present the balance is 14 + 50 = 64, so the
    // player can now buy a letter.
    game.step(0.1f);
    EXPECT_EQ(presents, c.given ? 1 : 0);
    EXPECT_EQ(game.get_crystalls_number(), before + (c.given ? 50 : 0));
    EXPECT_EQ(events("present"), c.given ? std::vector<std::string>{"analytics.event present lang=en number=50"}
                                         : std::vector<std::string>{});
  }
}

// The limit of three is one count for both languages: two presents in English and one in Russian
// use it up. Further tries in Russian and again in English then give nothing.
TEST_F(EconomyTest, NoFourthPresentInEitherLanguage) {
  GameEngine& game = engine();
  int presents = 0;
  game.set_on_present_crystalls_handler([&] { ++presents; });
  auto stuck_on_a_word = [&] {
    game.startGame();
    // Each present leaves 50 crystals behind. Without this drain the next try would fail for being
    // too rich, and the limit would not be tested.
    game.substruct_crystalls_number(game.get_crystalls_number());
    open_further_associations();
    game.step(0.1f);
  };
  stuck_on_a_word();
  stuck_on_a_word();
  EXPECT_EQ(presents, 2);
  game.change_locale(GE_LOCALE_RU);
  stuck_on_a_word();
  EXPECT_EQ(presents, 3);
  EXPECT_FALSE(game.is_crystall_present_exist());
  stuck_on_a_word();
  game.change_locale(GE_LOCALE_EN);
  stuck_on_a_word();
  EXPECT_EQ(presents, 3);
  EXPECT_EQ(store().getCrystallsPresentedNum(), 3);
  EXPECT_EQ(kit_.callsStartingWith("analytics.event present").size(), 3u);
}

TEST_F(EconomyTest, RewardedVideoPaysFifteenWhateverItReports) {
  GameEngine& game = engine();
  int rewards = 0;
  game.set_on_reward_received_handler([&] { ++rewards; });
  // The reported amount is ignored, even when it is 0: three videos pay 3 * 15 = 45, and the
  // handler runs once for each.
  for (double amount : {0.0, 1.0, 10.0}) ASSERT_TRUE(services_.reward(amount));
  EXPECT_EQ(game.get_crystalls_number(), 45);
  EXPECT_EQ(store().getCrystallsAmount(), 45);
  EXPECT_EQ(rewards, 3);
}

// The services double outlives the engine, so a handler left in it would call into a released
// object. It is set while the engine is made and must be gone once the engine is released.
TEST_F(EconomyTest, ReleasedEngineLeavesNoRewardHandlerBehind) {
  engine();
  ASSERT_TRUE(services_.reward_handler);
  shut_down();
  EXPECT_FALSE(services_.reward_handler);
}

// Unlike crystals, a cost above the balance is refused whole and not cut to 0: 15 - 6 leaves 9,
// asking for 10 keeps 9, and asking for exactly 9 leaves 0.
TEST_F(EconomyTest, CryptocoinsAreSpentOnlyWhenThereAreEnough) {
  GameEngine& game = engine();
  EXPECT_EQ(game.get_geton_amnt(), 15u);
  game.decrease_geton_amnt(6);
  EXPECT_EQ(game.get_geton_amnt(), 9u);
  game.decrease_geton_amnt(10);
  EXPECT_EQ(game.get_geton_amnt(), 9u);
  game.decrease_geton_amnt(9);
  EXPECT_EQ(store().getGetonAmnt(), 0);
}

TEST_F(EconomyTest, GiftPlaysItsSoundAndPassesTheKind) {
  GameEngine& game = engine();
  std::vector<int> kinds;
  game.set_on_gift_received_handler([&](int kind) { kinds.push_back(kind); });
  game.on_gift_received(12);
  EXPECT_EQ(kinds, std::vector<int>{12});
  EXPECT_EQ(effects(), std::vector<std::string>{"sound/gift_activation.mp3"});
  // Clearing the handler is allowed: the later gift of kind 3 must arrive without a call, so the
  // list keeps its single entry.
  game.set_on_gift_received_handler(nullptr);
  game.on_gift_received(3);
  EXPECT_EQ(kinds.size(), 1u);
}

}  // namespace
