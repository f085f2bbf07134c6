#pragma once

#include <string>
#include <string_view>

namespace platform {

// Decodes UTF-8 for the labels. Each malformed sequence becomes one U+FFFD,
// so the letters after it keep their places.
std::u32string decodeUtf8(std::string_view text);

}  // namespace platform
