#include "text/json_text.h"

#include <rapidjson/error/en.h>

namespace {

// How deep the text's arrays and objects nest, counted as the parser will
// meet them (brackets inside strings do not count); stops counting once
// past `limit`. Text that is not JSON may count wrong, but never less deep
// than the parser could recurse before it finds the fault.
bool nests_deeper_than(std::string_view text, unsigned limit) {
  unsigned depth = 0;
  bool in_string = false, escaped = false;
  for (char c : text) {
    if (in_string) {
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') in_string = false;
    } else if (c == '"') {
      in_string = true;
    } else if (c == '[' || c == '{') {
      if (++depth > limit) return true;
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return false;
}

}  // namespace

std::optional<std::string> parse_json(std::string_view text, rapidjson::Document& document) {
  document.SetNull();
  // Checked first, so the parser's recursion stays as shallow as the limit.
  if (nests_deeper_than(text, kMaxJsonDepth)) return "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
  document.Parse(text.data(), text.size());
  if (!document.HasParseError()) return std::nullopt;
  std::string reason =
      "offset " + std::to_string(document.GetErrorOffset()) + ": " + rapidjson::GetParseError_En(document.GetParseError());
  document.SetNull();
  return reason;
}
