#pragma once
// Reading JSON that comes from outside (the plug-in configuration, a
// service's lists): a parse that cannot be driven out of stack space.
// It reads the text and does nothing with it; the caller logs the reason.
//
//   rapidjson::Document document;
//   if (auto refused = parse_json(text, document)) game_log("...: " + *refused);
//
// Nesting deeper than kMaxJsonDepth is refused before the parser runs, so
// that neither the parser nor a walk over the result recurses far.
#include <optional>
#include <string>
#include <string_view>

#include <rapidjson/document.h>

// Far deeper than anything the game reads (the configuration nests five levels).
inline constexpr unsigned kMaxJsonDepth = 64;

// Parses `text` into `document` (a zero byte ends the text, as it does for
// the parser's own calls). Nothing on success; else why it was refused, and
// the document is left null.
std::optional<std::string> parse_json(std::string_view text, rapidjson::Document& document);
