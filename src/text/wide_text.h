#pragma once
// Conversions between UTF-8 and the stores' wide texts. The word bases and the
// filler letters are kept in UTF-8; the game holds one char32_t per UTF-16
// unit (characters outside the basic plane arrive as two surrogate units).
#include <optional>
#include <string>
#include <string_view>

// UTF-8 → UTF-16 units, each widened to char32_t; nothing for malformed text.
std::optional<std::u32string> utf8_to_wide(std::string_view text);
// Each character truncated to 16 bits, read as UTF-16, written as UTF-8;
// nothing for a lone surrogate.
std::optional<std::string> wide_to_utf8(std::u32string_view text);
