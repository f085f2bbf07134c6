/*
 * Decides whether a clue gives its word away by comparing rough stems, cut from a fixed list of
 * endings per language. givesAway normalises both texts, splits the association into tokens and
 * looks for a stem match in either direction. The endings are in capitals, so stemOf, which does
 * no normalising itself, needs its caller to have done so.
 */
#include "wordbase/stem.h"

#include <algorithm>
#include <vector>

#include "wordbase/list_text.h"

namespace wordbase {

namespace {

// Longest first, so the first ending that fits is the longest one.
std::vector<std::u32string> sortedEndings(std::vector<std::u32string> endings) {
  // Two different endings of equal length cannot both fit one word, so only the order by length
  // affects the result.
  std::stable_sort(endings.begin(), endings.end(),
                   [](const auto& a, const auto& b) { return a.size() > b.size(); });
  return endings;
}

// Each table is sorted once, on first use, and lives until exit, so the returned reference stays
// valid.
const std::vector<std::u32string>& endingsOf(Language language) {
  static const auto english = sortedEndings({
      U"ATIONS", U"ATION", U"NESS", U"LESS", U"MENT", U"INGS", U"ING", U"ABLE", U"IBLE",
      U"IEST", U"IER", U"IES", U"IED", U"FUL", U"ISH", U"OUS", U"IVE", U"EST", U"ERS", U"ER",
      U"ED", U"ES", U"LY", U"AL", U"IC", U"S", U"Y", U"E"});
  static const auto russian = sortedEndings({
      U"ИРОВАТЬ", U"ОВАТЬ", U"ЕВАТЬ", U"ИВАТЬ", U"ЫВАТЬ", U"АТЬСЯ", U"ИТЬСЯ", U"ТЬСЯ",
      U"АТЬ", U"ЯТЬ", U"ИТЬ", U"ЕТЬ", U"УТЬ", U"ЫТЬ", U"ТЬ", U"ТИ", U"ЧЬ", U"СЯ", U"СЬ",
      U"ОСТЬ", U"НИК", U"ЧИК", U"ОК", U"ЕК", U"ИК", U"КА",
      U"ЫЙ", U"ИЙ", U"ОЙ", U"АЯ", U"ЯЯ", U"ОЕ", U"ЕЕ", U"ЫЕ", U"ИЕ", U"ОГО", U"ЕГО",
      U"ОМУ", U"ЕМУ", U"ЫМ", U"ИМ", U"ЫХ", U"ИХ", U"УЮ", U"ЮЮ", U"ОЮ", U"ЕЮ",
      U"АМИ", U"ЯМИ", U"ОВ", U"ЕВ", U"ЕЙ", U"АМ", U"ЯМ", U"АХ", U"ЯХ", U"ОМ", U"ЕМ",
      U"ИЯ", U"ИИ", U"ИЮ", U"ЬЕ", U"ЬЯ", U"ЬЮ",
      U"А", U"Я", U"О", U"Е", U"Ы", U"И", U"У", U"Ю", U"Ь", U"Й"});
  return language == Language::en ? english : russian;
}

// Runs of separators and ones at either end yield no empty tokens; an empty token would otherwise
// reach the searches in givesAway.
std::vector<std::u32string> tokensOf(std::u32string_view text) {
  std::vector<std::u32string> tokens(1);
  for (char32_t c : text) {
    if (c == U' ' || c == U'-' || c == U'\'' || c == U'\u2019') {
      if (!tokens.back().empty()) tokens.emplace_back();
    } else {
      tokens.back().push_back(c);
    }
  }
  if (tokens.back().empty()) tokens.pop_back();
  return tokens;
}

}  // namespace

std::u32string stemOf(Language language, std::u32string_view word) {
  for (const auto& ending : endingsOf(language)) {
    // PAINTINGS loses INGS (9 >= 4 + 4), but BAKING keeps ING (6 < 3 + 4).
    if (word.size() >= ending.size() + kMinStemLength && word.ends_with(ending)) {
      return std::u32string(word.substr(0, word.size() - ending.size()));
    }
  }
  return std::u32string(word);
}

bool givesAway(Language language, std::u32string_view word, std::u32string_view association) {
  const std::u32string plainWord = normalised(word);
  const std::u32string wordStem = stemOf(language, plainWord);
  for (const auto& token : tokensOf(normalised(association))) {
    if (token.find(wordStem) != std::u32string::npos) return true;
    // Without this floor the token ICE would match inside POLICE.
    if (token.size() >= kMinStemLength &&
        plainWord.find(stemOf(language, token)) != std::u32string::npos) {
      return true;
    }
  }
  return false;
}

}  // namespace wordbase
