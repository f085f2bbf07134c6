#pragma once
// The texts of the localized table in the current language, for the
// screens of this folder: wide for the dialogs (which count characters),
// UTF-8 for labels.
#include <initializer_list>
#include <string>

#include "text/localized_strings.h"

// "" without a string manager.
std::u32string scene_wide_text(ge_localized_strings index);
std::string scene_text(ge_localized_strings index);
// Each "%d" of `text` in turn replaced by the next of `numbers`; marks
// beyond the numbers stay as they are.
std::u32string with_numbers(std::u32string text, std::initializer_list<int> numbers);
