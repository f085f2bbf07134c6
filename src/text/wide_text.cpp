/*
 * Splits characters above 0xFFFF into surrogate pairs on the way to wide text and joins them on
 * the way back; either direction gives up on the whole text at the first bad character.
 */
#include "text/wide_text.h"

#include "platform/base/utf8.h"

std::optional<std::u32string> utf8_to_wide(std::string_view text) {
  std::u32string out;
  for (size_t i = 0; i < text.size();) {
    std::optional<char32_t> cp = platform::readUtf8(text, i);
    if (!cp) return std::nullopt;
    if (*cp >= 0x10000) {
      // U+1F600 leaves 0xF600: the top ten bits 0x3D give 0xD83D, the low ten 0x200 give 0xDE00.
      char32_t v = *cp - 0x10000;
      out += static_cast<char32_t>(0xD800 + (v >> 10));
      out += static_cast<char32_t>(0xDC00 + (v & 0x3FF));
    } else {
      out += *cp;
    }
  }
  return out;
}

std::optional<std::string> wide_to_utf8(std::u32string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t unit = text[i] & 0xFFFF;
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size()) {
      char32_t low = text[i + 1] & 0xFFFF;
      if (low >= 0xDC00 && low <= 0xDFFF) {
        platform::appendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
        ++i;
        continue;
      }
    }
    // Valid pairs have already continued, so a surrogate here has no partner.
    if (unit >= 0xD800 && unit <= 0xDFFF) return std::nullopt;
    platform::appendUtf8(out, unit);
  }
  return out;
}
