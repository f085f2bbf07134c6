#pragma once
// The game's texts as data: one list per language of (index, text) pairs.
// Entries a list leaves out are empty. The addresses of outside pages are not
// here but in outside_links.h.
#include <span>

#include "text/localized_strings.h"

struct LocalizedText {
  ge_localized_strings index;
  const char32_t* text;
};

std::span<const LocalizedText> english_texts();
std::span<const LocalizedText> russian_texts();
