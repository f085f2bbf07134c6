/*
 * Fills number marks in a text from left to right.
 */
#include "scenes/scene_texts.h"

#include <string>

std::u32string with_numbers(std::u32string text, std::initializer_list<int> numbers) {
  std::size_t from = 0;
  for (int number : numbers) {
    std::size_t at = text.find(U"%d", from);
    if (at == std::u32string::npos) break;
    std::string digits = std::to_string(number);
    text.replace(at, 2, std::u32string(digits.begin(), digits.end()));
    // The search resumes behind the inserted digits: "%d of %d" with 3 and 10 becomes "3 of %d",
    // then "3 of 10".
    from = at + digits.size();
  }
  return text;
}
