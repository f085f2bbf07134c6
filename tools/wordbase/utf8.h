#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wordbase {

// Strict UTF-8: overlong forms, surrogates and stray bytes are refused.
std::optional<std::u32string> decodeUtf8(std::string_view bytes);
std::string encodeUtf8(std::u32string_view text);

}  // namespace wordbase
