#pragma once
// The play screen's texts from the localized table, in the current
// language, as UTF-8 for labels.
#include <string>

#include "text/localized_strings.h"

// The text, or "" without a string manager.
std::string play_text(ge_localized_strings index);
// The text with its first "%s" or "%d" replaced by `value`.
std::string play_text_with(ge_localized_strings index, const std::string& value);
