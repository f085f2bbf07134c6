#pragma once
// The game's text cipher in its textual form: XXTEA (platform::btea) over
// 32-bit words in memory order, written as lower-case hexadecimal, two digits
// per byte in memory order. Free of the rest of the game, so the content
// build enciphers with the very same code.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace text_cipher {

// Enciphers n words in place; `out` = their 8 * n digits ("" for n <= 0).
void encipher_words(uint32_t* words, int n, std::string& out, const uint32_t key[4]);

// Fills n words from the digits of `text` and deciphers them. A pair of
// digits that does not parse is 0, as "%2x" reads it; bytes the text does not
// reach are 0; digits beyond the n words are ignored.
void decipher_words(std::string_view text, int n, uint32_t* words, const uint32_t key[4]);

// `in` zero-padded to whole words (at least one zero byte), enciphered:
// 8 * (len / 4 + 1) digits.
std::string encipher_text(std::string_view in, const uint32_t key[4]);

// The text enciphered by encipher_text: the digits are read into a buffer of
// `buffer_words` words (len + 1 when 0), the whole words among them are
// deciphered, and the result ends at the first zero byte or the buffer's end.
std::string decipher_text(std::string_view in, const uint32_t key[4], size_t buffer_words = 0);

}  // namespace text_cipher
