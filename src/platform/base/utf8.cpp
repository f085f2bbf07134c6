/*
 * Decodes and encodes UTF-8 one code point at a time. Both decoders loop over readUtf8, which
 * moves the position only on success, and differ in what they do on failure: one substitutes and
 * goes on, the other gives up. Encoding trusts its input and checks nothing.
 */
#include "platform/base/utf8.h"

namespace platform {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Length of the sequence a lead byte opens, 0 for a byte that cannot lead.
size_t sequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  // C0 and C1 could only open overlong forms, and leads above F4 only values past U+10FFFF.
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

}  // namespace

std::optional<char32_t> readUtf8(std::string_view text, size_t& at) {
  // Smallest code point that needs each length, indexed by length; anything lower is overlong.
  static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (at >= text.size()) return std::nullopt;
  auto lead = static_cast<unsigned char>(text[at]);
  size_t length = sequenceLength(lead);
  if (length == 0 || length > text.size() - at) return std::nullopt;
  // The shifted mask keeps the lead's payload bits: for length 3 it is 0x0F, so E2 82 AC builds
  // 0x2, 0x82, then 0x20AC.
  char32_t code = length == 1 ? lead : lead & (0x7F >> length);
  for (size_t k = 1; k < length; ++k) {
    auto next = static_cast<unsigned char>(text[at + k]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    code = (code << 6) | (next & 0x3F);
  }
  if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
    return std::nullopt;
  }
  at += length;
  return code;
}

std::u32string decodeUtf8(std::string_view text) {
  std::u32string out;
  // Each code point takes at least one byte, so this is always enough room.
  out.reserve(text.size());
  for (size_t at = 0; at < text.size();) {
    std::optional<char32_t> code = readUtf8(text, at);
    out.push_back(code.value_or(kReplacement));
    // The failed read left the position alone, so without this step the loop would never end; a
    // cut-off E2 82 gives two replacements.
    if (!code) ++at;
  }
  return out;
}

std::optional<std::u32string> decodeUtf8Strict(std::string_view text) {
  std::u32string out;
  for (size_t at = 0; at < text.size();) {
    std::optional<char32_t> code = readUtf8(text, at);
    if (!code) return std::nullopt;
    out.push_back(*code);
  }
  return out;
}

// A surrogate or a value past U+10FFFF is written out unchecked, and readUtf8 would then refuse
// it.
void appendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out.push_back(static_cast<char>(code));
  } else if (code < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (code >> 6)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else if (code < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (code >> 12)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (code >> 18)));
    out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  }
}

std::string encodeUtf8(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t code : text) appendUtf8(out, code);
  return out;
}

}  // namespace platform
