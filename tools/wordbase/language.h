#pragma once

#include <optional>
#include <string_view>

namespace wordbase {

// The two word lists: English spells words with A-Z, Russian with А-Я, where
// Ё is written Е (the letter pad has no Ё).
enum class Language { en, ru };

std::optional<Language> languageNamed(std::string_view name);  // "en" or "ru"

// A letter the hidden word may hold.
bool isWordLetter(Language language, char32_t c);
// A capital letter an association may hold: the word letters, and Ё in Russian.
bool isCapitalLetter(Language language, char32_t c);
// A small letter of either alphabet.
bool isSmallLetter(char32_t c);

constexpr char32_t kCapitalYo = U'\u0401';
constexpr char32_t kCapitalYe = U'\u0415';

}  // namespace wordbase
