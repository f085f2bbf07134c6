/*
 * Cuts list text into lines, fields and numbers, and folds Ё into Е for comparison. linesOf works
 * on raw bytes and returns views into the caller's text, which must outlive them; the other
 * functions take decoded text and return values of their own.
 */
#include "wordbase/list_text.h"

#include <algorithm>

#include "wordbase/language.h"
#include "wordbase/utf8.h"

namespace wordbase {

std::u32string trimmed(std::u32string_view text) {
  const auto blank = [](char32_t c) { return c == U' ' || c == U'\t'; };
  size_t begin = 0, end = text.size();
  while (begin < end && blank(text[begin])) ++begin;
  while (end > begin && blank(text[end - 1])) --end;
  return std::u32string(text.substr(begin, end - begin));
}

std::vector<std::u32string> split(std::u32string_view text, char32_t separator) {
  // Starting with one piece makes an empty text give one empty piece, and '17|' give '17' and an
  // empty one.
  std::vector<std::u32string> parts(1);
  for (char32_t c : text) {
    if (c == separator) {
      parts.emplace_back();
    } else {
      parts.back().push_back(c);
    }
  }
  for (auto& part : parts) part = trimmed(part);
  return parts;
}

std::optional<int> positiveNumber(std::u32string_view text) {
  // Nine digits reach 999999999 at most, which fits a 32-bit int, so the sum below cannot
  // overflow. Leading zeros count towards the nine.
  if (text.empty() || text.size() > 9) return std::nullopt;
  int value = 0;
  for (char32_t c : text) {
    if (c < U'0' || c > U'9') return std::nullopt;
    value = value * 10 + static_cast<int>(c - U'0');
  }
  if (value == 0) return std::nullopt;
  return value;
}

std::vector<std::string_view> linesOf(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    size_t end = text.find('\n');
    // Without a newline `end` is npos and substr takes the rest. A final newline adds no empty
    // line: 'A', an empty line and 'B' give three lines with or without it.
    std::string_view line = text.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

std::optional<std::u32string> commentBody(std::u32string_view line) {
  const std::u32string text = trimmed(line);
  if (!text.starts_with(U'#')) return std::nullopt;
  // A lone '#' gives an empty body, which is still a value, so callers can test the optional to
  // recognise a comment.
  return trimmed(std::u32string_view(text).substr(1));
}

std::u32string normalised(std::u32string_view text) {
  std::u32string out(text);
  std::replace(out.begin(), out.end(), kCapitalYo, kCapitalYe);
  return out;
}

std::string quoted(std::u32string_view text) { return "'" + encodeUtf8(text) + "'"; }

}  // namespace wordbase
