#pragma once
// The small text pieces a word list is read with.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wordbase {

// Without spaces and tabs at either end.
std::u32string trimmed(std::u32string_view text);

// The pieces between separators, each trimmed; one piece for a text without one.
std::vector<std::u32string> split(std::u32string_view text, char32_t separator);

// A positive id that fits an SQLite integer column and a C int.
std::optional<int> positiveNumber(std::u32string_view text);

// The lines of a file without their ends (LF or CRLF) and without a byte-order mark.
std::vector<std::string_view> linesOf(std::string_view text);

// The text of a comment line after its '#', trimmed; nothing for other lines.
std::optional<std::u32string> commentBody(std::u32string_view line);

// Ё counts as Е when words and associations are compared.
std::u32string normalised(std::u32string_view text);

// "'TEXT'", as the messages quote words.
std::string quoted(std::u32string_view text);

}  // namespace wordbase
