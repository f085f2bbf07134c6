/*
 * Maps list names to languages and sorts single code points into letter classes by fixed ranges,
 * so the locale plays no part.
 */
#include "wordbase/language.h"

namespace wordbase {

std::optional<Language> languageNamed(std::string_view name) {
  if (name == "en") return Language::en;
  if (name == "ru") return Language::ru;
  return std::nullopt;
}

bool isWordLetter(Language language, char32_t c) {
  if (language == Language::en) return c >= U'A' && c <= U'Z';
  // А to Я run without a gap here; Ё lies outside the range, which is why isCapitalLetter adds it.
  return c >= U'\u0410' && c <= U'\u042F';
}

bool isCapitalLetter(Language language, char32_t c) {
  return isWordLetter(language, c) || (language == Language::ru && c == kCapitalYo);
}

bool isSmallLetter(char32_t c) {
  return (c >= U'a' && c <= U'z') || (c >= U'\u0430' && c <= U'\u044F') || c == U'\u0451';
}

}  // namespace wordbase
