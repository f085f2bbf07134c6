/*
 * Gathers the code points a font must hold into a set: a fixed base, then what the given source
 * files contain. A file is decoded to code points and each position is tried both as the start of
 * an escape and as a plain character. Both results pass the same filter before they enter the
 * caller's set, where repeats collapse.
 */
#include "char_set.h"

#include <fstream>
#include <iterator>

#include "platform/base/utf8.h"

namespace {

// 0..15 for a hexadecimal digit, -1 otherwise.
int hexValue(char32_t c) {
  if (c >= '0' && c <= '9') return static_cast<int>(c - '0');
  if (c >= 'a' && c <= 'f') return static_cast<int>(c - 'a' + 10);
  if (c >= 'A' && c <= 'F') return static_cast<int>(c - 'A' + 10);
  return -1;
}

// The value of a \uXXXX or \UXXXXXXXX escape starting at `at`, or 0.
char32_t escapeAt(const std::u32string& text, size_t at) {
  if (at + 1 >= text.size() || text[at] != U'\\') return 0;
  size_t digits = text[at + 1] == U'u' ? 4 : text[at + 1] == U'U' ? 8 : 0;
  if (digits == 0 || at + 2 + digits > text.size()) return 0;
  char32_t value = 0;
  for (size_t i = at + 2; i < at + 2 + digits; ++i) {
    int digit = hexValue(text[i]);
    if (digit < 0) return 0;
    value = value * 16 + static_cast<char32_t>(digit);
  }
  return value;
}

// Keeps out control characters such as line breaks, and the replacement character U+FFFD.
bool wanted(char32_t c) { return c >= 0x20 && c != 0x7F && c != 0xFFFD && c <= 0x10FFFF && !(c >= 0x80 && c < 0xA0); }

}  // namespace

std::set<char32_t> baseCharacters() {
  std::set<char32_t> chars;
  for (char32_t c = 0x20; c < 0x7F; ++c) chars.insert(c);
  for (char32_t c = 0x410; c <= 0x44F; ++c) chars.insert(c);
  for (char32_t c : U"ЁёА«»–—…№’‘“”„•·×\u00A0") chars.insert(c);
  // The loop over the literal also visits its terminating zero.
  chars.erase(0);
  return chars;
}

bool addCharactersFrom(const std::string& file, std::set<char32_t>* chars, std::string* error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    *error = "cannot read " + file;
    return false;
  }
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::u32string text = platform::decodeUtf8(bytes);
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t escaped = escapeAt(text, i);
    if (escaped && wanted(escaped)) chars->insert(escaped);
    if (wanted(text[i])) chars->insert(text[i]);
  }
  return true;
}
