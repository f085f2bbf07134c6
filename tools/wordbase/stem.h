#pragma once

#include <string>
#include <string_view>

#include "wordbase/language.h"

namespace wordbase {

// Stems stay at least this long, so short roots do not match half the list.
constexpr size_t kMinStemLength = 4;

// The word minus its longest common ending that leaves kMinStemLength letters;
// a word too short for that is its own stem. Capital letters expected.
std::u32string stemOf(Language language, std::u32string_view word);

// True when the association names the word or an obvious form of it: one of
// its tokens (split at spaces, hyphens and apostrophes) contains the word's
// stem, or has a stem of kMinStemLength letters or more that the word
// contains. SNOWMAN and SNOWY both give SNOW away.
bool givesAway(Language language, std::u32string_view word, std::u32string_view association);

}  // namespace wordbase
