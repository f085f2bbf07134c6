// The four associations of a word: which, in which order, which shown.
#include <algorithm>
#include <set>
#include <string>

#include "engine_fixture.h"

namespace {

using HintsTest = EngineTest;

// Each text carries its own position, A0, A1 and so on, so a test can tell from the text which
// index was drawn.
TestWord word_with(int id, int associations) {
  TestWord word{id, "WORD", 1, {}};
  for (int i = 0; i < associations; ++i) word.associations.push_back("A" + std::to_string(i));
  return word;
}

// Widens byte by byte, which is right only for ASCII, where each byte is a whole character.
std::u32string wide(const std::string& ascii) { return std::u32string(ascii.begin(), ascii.end()); }

// The ID of each word equals the length of its list, so n below is also the bound for the indexes.
TEST_F(HintsTest, FourDifferentAssociationsFirstOneShown) {
  // Four bits hold an index: a long list is drawn from its first sixteen.
  ship_english({word_with(4, 4), word_with(5, 5), word_with(10, 10), word_with(20, 20)});
  GameEngine& game = engine();
  std::set<int> words_seen;
  for (int word = 0; word < 60; ++word) {
    game.startGame();
    int n = game.get_cur_word_descriptor().getID();
    words_seen.insert(n);
    unsigned state = game.get_hints_status();
    EXPECT_EQ(store().getWordsHintState(), static_cast<int>(state));
    // The state has one byte per slot: the low four bits hold the index and the next bit, 16, says
    // that it is shown. The upper three bits must stay clear. A byte of 0x13 thus means index 3,
    // shown.
    EXPECT_EQ(state & 0xE0E0E0E0u, 0u);
    EXPECT_TRUE(GameEngine::is_hint_shown(state, 0));
    std::set<unsigned> indexes;
    for (unsigned slot = 0; slot < 4; ++slot) {
      unsigned index = GameEngine::hint_index(state, slot);
      EXPECT_LT(index, static_cast<unsigned>(std::min(n, 16))) << n;
      if (slot > 0) {
        EXPECT_FALSE(GameEngine::is_hint_shown(state, slot));
      }
      EXPECT_EQ(game.get_hint_value(slot), wide("A" + std::to_string(index)));
      indexes.insert(index);
    }
    // Four distinct indexes mean that no association is drawn twice for the same word.
    EXPECT_EQ(indexes.size(), 4u) << n;
  }
  EXPECT_EQ(words_seen.size(), 4u);
}

TEST_F(HintsTest, OrderOfTheFourVaries) {
  ship_english({word_with(1, 4)});
  std::set<unsigned> first_shown;
  for (int word = 0; word < 30; ++word) {
    engine().startGame();
    first_shown.insert(GameEngine::hint_index(engine().get_hints_status(), 0));
  }
  EXPECT_GT(first_shown.size(), 1u);
}

// With fewer than four associations the state stays 0. Each slot then reads index 0, so all four
// give A0, and reading them must not start a choice.
TEST_F(HintsTest, ThreeAssociationsChooseNothing) {
  ship_english({word_with(1, 3)});
  GameEngine& game = engine();
  game.startGame();
  EXPECT_EQ(game.get_hints_status(), 0u);
  EXPECT_EQ(store().getWordsHintState(), 0);
  for (unsigned slot = 0; slot < 4; ++slot) EXPECT_EQ(game.get_hint_value(slot), U"A0");
  EXPECT_EQ(game.get_hints_status(), 0u);
}

TEST_F(HintsTest, OpenedAssociationsInSlotOrder) {
  ship_english({word_with(1, 4)});
  GameEngine& game = engine();
  game.startGame();
  unsigned state = game.get_hints_status();
  // Reads the state from before any opening. That still works later, because opening a slot sets
  // its flag and leaves the indexes alone.
  auto text = [&](unsigned slot) { return wide("A" + std::to_string(GameEngine::hint_index(state, slot))); };
  EXPECT_EQ(game.getOpennedAssociations(), text(0));
  game.openHint(2);
  EXPECT_EQ(game.getOpennedAssociations(), text(0) + U", " + text(2));
  // Slot 2 has the byte that starts at bit 16, so opening it adds 16 << 16 and nothing else.
  EXPECT_EQ(store().getWordsHintState(), static_cast<int>(state | (16u << 16)));
  game.openHint(-1);
  game.openHint(4);
  EXPECT_EQ(game.get_hints_status(), state | (16u << 16));
  EXPECT_EQ(game.get_hint_value(4), U"");
}

}  // namespace
