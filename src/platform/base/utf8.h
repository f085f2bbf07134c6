#pragma once
// UTF-8 to code points and back, refusing malformed text.
// Not the game's wide text (UTF-16 units): that is the text layer's.
//
// A well-formed sequence is the shortest form of a code point up to
// U+10FFFF that is not a surrogate; anything else is malformed: a byte that
// cannot open a sequence, a sequence cut short or broken by a byte that does
// not continue it, an overlong form, a surrogate, a value past U+10FFFF.
//
//   readUtf8(text, at)    the code point at `at`, moving `at` past it;
//                         nothing for a malformed sequence (`at` unchanged)
//   decodeUtf8(text)      every malformed sequence becomes one U+FFFD and
//                         decoding goes on at its next byte, so labels show
//                         what they can
//   decodeUtf8Strict      nothing when any sequence is malformed
//   appendUtf8, encodeUtf8  write code points; the caller gives valid ones
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

std::optional<char32_t> readUtf8(std::string_view text, size_t& at);
std::u32string decodeUtf8(std::string_view text);
std::optional<std::u32string> decodeUtf8Strict(std::string_view text);

void appendUtf8(std::string& out, char32_t code);
std::string encodeUtf8(std::u32string_view text);

}  // namespace platform
