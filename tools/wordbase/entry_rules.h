#pragma once

#include <string>
#include <vector>

#include "wordbase/language.h"

namespace wordbase {

// What the game can show: the letter pad has 14 keys, an association slot
// keeps its index in four bits, a hint label fits 16 characters.
constexpr size_t kMinWordLetters = 2;
constexpr size_t kMaxWordLetters = 14;
constexpr size_t kMinAssociations = 4;
constexpr size_t kFewAssociations = 6;
constexpr size_t kMaxAssociations = 16;
constexpr size_t kMaxAssociationLength = 16;

struct Verdict {
  std::vector<std::string> errors;
  std::vector<std::string> warnings;
};

// Reasons a hidden word is refused (its letters and length).
std::vector<std::string> checkWord(Language language, const std::u32string& word);

// Difficulty 1 is for short everyday words: at most this many letters.
size_t maxSimpleLetters(Language language);  // 6 in English, 7 in Russian

// Why `word` may not have `difficulty`, or empty.
std::string difficultyFault(Language language, const std::u32string& word, int difficulty);

// Reasons the associations of `word` are refused, and warnings.
Verdict checkAssociations(Language language, const std::u32string& word,
                          const std::vector<std::u32string>& associations);

}  // namespace wordbase
