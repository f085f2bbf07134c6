#pragma once
// A play-screen text with its number or value filled in (the texts
// themselves: ui/localized_text.h).
#include <string>

#include "text/localized_strings.h"

// The text with its first "%s" or "%d" replaced by `value`.
std::string play_text_with(ge_localized_strings index, const std::string& value);
