#pragma once
// Filling the numbers into a localized text (the texts themselves:
// ui/localized_text.h).
#include <initializer_list>
#include <string>

// Each "%d" of `text` in turn replaced by the next of `numbers`; marks
// beyond the numbers stay as they are.
std::u32string with_numbers(std::u32string text, std::initializer_list<int> numbers);
