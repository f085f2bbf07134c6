/*
 * Bounds the scan at 256 characters, then converts that stretch, turning a failed conversion into
 * empty text.
 */
#include "ui/to_utf8.h"

#include <string_view>

#include "text/wide_text.h"

std::string to_utf8(const char32_t* wide) {
  if (!wide) return {};
  constexpr std::size_t kMaxCharacters = 256;
  std::size_t length = 0;
  while (length < kMaxCharacters && wide[length] != 0) ++length;
  return wide_to_utf8(std::u32string_view(wide, length)).value_or("");
}
