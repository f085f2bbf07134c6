/*
 * Converts between UTF-8 and strings whose char32_t elements each hold one UTF-16 code unit, so a
 * character above 0xFFFF takes two elements. Decoding goes through next_code_point, which
 * validates each sequence, and encoding through append_utf8, which relies on its caller to pass a
 * valid code point. Either direction gives up with no value at the first malformed piece and never
 * returns a partial text.
 */
#include "storage/wide_text.h"

#include <cstdint>

namespace {

// Decodes one well-formed UTF-8 sequence at text[i]; advances i.
std::optional<char32_t> next_code_point(std::string_view text, size_t& i) {
  auto byte = [&](size_t k) { return static_cast<uint8_t>(text[k]); };
  uint8_t lead = byte(i);
  // The lead byte's high bits give the number of continuation bytes; -1 marks a stray continuation
  // byte or an impossible lead.
  int extra = lead < 0x80 ? 0 : (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : (lead & 0xF8) == 0xF0 ? 3 : -1;
  if (extra < 0 || text.size() - i <= static_cast<size_t>(extra)) return std::nullopt;
  // The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07 for one, two or three continuation
  // bytes.
  char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    uint8_t cont = byte(i + static_cast<size_t>(k));
    if ((cont & 0xC0) != 0x80) return std::nullopt;
    cp = (cp << 6) | (cont & 0x3F);
  }
  static constexpr char32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
  // Refuses overlong forms (C0 80 would otherwise decode to 0), values past the Unicode range and
  // encoded surrogates.
  if (cp < kMinimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
  i += static_cast<size_t>(extra) + 1;
  return cp;
}

void append_utf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace

std::optional<std::u32string> utf8_to_wide(std::string_view text) {
  std::u32string out;
  for (size_t i = 0; i < text.size();) {
    std::optional<char32_t> cp = next_code_point(text, i);
    if (!cp) return std::nullopt;
    if (*cp >= 0x10000) {
      // U+1F600 gives v = 0xF600, stored as the pair 0xD83D, 0xDE00.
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
        append_utf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
        ++i;
        continue;
      }
    }
    // A surrogate reaching this point has no partner, and UTF-8 has no valid form for it.
    if (unit >= 0xD800 && unit <= 0xDFFF) return std::nullopt;
    append_utf8(out, unit);
  }
  return out;
}
