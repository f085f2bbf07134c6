// The letters of the letter pad: the word's own letters and filler letters.
#include <algorithm>
#include <iterator>
#include <string>

#include "base/registry.h"
#include "text/game_string_manager.h"

namespace {

constexpr char32_t kEnglishAlphabet[] = U"ABCDEFGHIJKLMNOPQRSTUVWXYZ";
// А to Я, which leaves out Ё.
constexpr char32_t kRussianAlphabet[] = U"АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ";
// Subtracting 1 leaves out the terminating zero, which must never be drawn as a letter.
static_assert(std::size(kEnglishAlphabet) - 1 == 26 && std::size(kRussianAlphabet) - 1 == 32);

constexpr int kShuffleSwaps = 15;

}  // namespace

// Fillers and word letters together always make fourteen: a word of 5 letters needs 9 fillers, so
// 3 stored ones are kept and 6 are drawn. An empty word gives a pad of fillers only.
std::vector<GameStringManager::LetterDescriptor> GameStringManager::fillLettersSet(const std::u32string& word,
                                                                                   const std::u32string& stored_fillers,
                                                                                   std::u32string& new_fillers) {
  std::u32string letters = word;
  if (letters.size() > kPadLetters) {
    game_log("word of " + std::to_string(letters.size()) + " letters cut to the 14 keys of the pad");
    letters.resize(kPadLetters);
  }
  // Cannot wrap below zero, because the word was cut to the pad's size above.
  const size_t fillers = kPadLetters - letters.size();

  std::vector<LetterDescriptor> result;
  result.reserve(kPadLetters);
  std::u32string used;  // apart from new_fillers, which may be stored_fillers itself
  for (size_t i = 0; i < stored_fillers.size() && result.size() < fillers; ++i) {
    result.push_back({stored_fillers[i], true});
    used.push_back(stored_fillers[i]);
  }
  while (result.size() < fillers) {
    char32_t letter = random_filler();
    result.push_back({letter, true});
    used.push_back(letter);
  }
  // Assigned only after the last read of stored_fillers, so a caller may pass the same string for
  // both.
  new_fillers = std::move(used);
  for (auto it = letters.rbegin(); it != letters.rend(); ++it) result.push_back({*it, false});
  shuffle(result);
  return result;
}

// Draws uniformly and excludes nothing, so a filler may repeat another or match a letter of the
// word; only the `fake` flag tells them apart.
char32_t GameStringManager::random_filler() {
  const bool english = ge_cur_locale == GE_LOCALE_EN;
  const size_t size = english ? std::size(kEnglishAlphabet) - 1 : std::size(kRussianAlphabet) - 1;
  std::uniform_int_distribution<size_t> index(0, size - 1);
  return english ? kEnglishAlphabet[index(random_)] : kRussianAlphabet[index(random_)];
}

// Positions run from 0 to 13 whatever the vector's size, so it must hold all fourteen letters. A
// draw may pick the same position twice, which changes nothing, and the order in which the two
// draws are evaluated does not affect the swap.
void GameStringManager::shuffle(std::vector<LetterDescriptor>& letters) {
  std::uniform_int_distribution<size_t> position(0, kPadLetters - 1);
  for (int i = 0; i < kShuffleSwaps; ++i) std::swap(letters[position(random_)], letters[position(random_)]);
}
