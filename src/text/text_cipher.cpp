/*
 * Turns text or word arrays into enciphered hex digits and back. Both directions share one pair of
 * steps: btea with a positive count enciphers and with a negative count deciphers, and the digits
 * follow the bytes as they lie in memory. The text functions add the framing, since padding on the
 * way out leaves a zero byte that marks the end on the way back.
 */
#include "text/text_cipher.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/base/xxtea.h"

namespace text_cipher {

namespace {

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Up to two digits at `pos`, as "%2x" reads them; no digit gives 0.
uint8_t hex_byte(std::string_view text, size_t pos) {
  int high = hex_digit(text[pos]);
  if (high < 0) return 0;
  if (pos + 1 >= text.size()) return static_cast<uint8_t>(high);
  int low = hex_digit(text[pos + 1]);
  return static_cast<uint8_t>(low < 0 ? high : high * 16 + low);
}

// Byte i from digits 2i and 2i + 1, never beyond `capacity`; the rest is zero.
void hex_to_bytes(std::string_view text, uint8_t* bytes, size_t capacity) {
  std::memset(bytes, 0, capacity);
  // An odd digit count rounds up: 5 digits fill 3 bytes, the last from a single digit.
  size_t count = std::min((text.size() + 1) / 2, capacity);
  for (size_t i = 0; i < count; ++i) bytes[i] = hex_byte(text, 2 * i);
}

}  // namespace

void encipher_words(uint32_t* words, int n, std::string& out, const uint32_t key[4]) {
  static constexpr char kDigits[] = "0123456789abcdef";
  out.clear();
  if (n <= 0) return;
  platform::btea(words, n, key);
  const auto* bytes = reinterpret_cast<const uint8_t*>(words);
  out.reserve(8 * static_cast<size_t>(n));
  for (size_t i = 0; i < 4 * static_cast<size_t>(n); ++i) {
    out.push_back(kDigits[bytes[i] >> 4]);
    out.push_back(kDigits[bytes[i] & 15]);
  }
}

void decipher_words(std::string_view text, int n, uint32_t* words, const uint32_t key[4]) {
  if (n <= 0) return;
  hex_to_bytes(text, reinterpret_cast<uint8_t*>(words), 4 * static_cast<size_t>(n));
  platform::btea(words, -n, key);
}

std::string encipher_text(std::string_view in, const uint32_t key[4]) {
  // The extra word guarantees a zero terminator: 3 characters take 1 word (8 digits), 4 characters
  // take 2 words (16 digits).
  std::vector<uint32_t> buffer(in.size() / 4 + 1);
  std::memcpy(buffer.data(), in.data(), in.size());
  std::string out;
  encipher_words(buffer.data(), static_cast<int>(buffer.size()), out, key);
  return out;
}

std::string decipher_text(std::string_view in, const uint32_t key[4], size_t buffer_words) {
  std::vector<uint32_t> buffer(buffer_words ? buffer_words : in.size() + 1);
  const size_t size = buffer.size() * 4;
  auto* bytes = reinterpret_cast<uint8_t*>(buffer.data());
  hex_to_bytes(in, bytes, size);
  // Eight digits make a word. XXTEA mixes the whole run of words as one block, so this count must
  // equal the enciphered one; a `buffer_words` below the text's word count would cut the run and
  // yield garbage.
  const size_t words = std::min(in.size() / 8, buffer.size());
  platform::btea(buffer.data(), -static_cast<int>(words), key);
  // With no zero byte, find returns the buffer's end, so the result never reads past it.
  const auto* end = std::find(bytes, bytes + size, uint8_t{0});
  return std::string(reinterpret_cast<const char*>(bytes), end - bytes);
}

}  // namespace text_cipher
