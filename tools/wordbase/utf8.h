#pragma once
// The word tools read their lists strictly: overlong forms, surrogates and
// stray bytes are refused, not repaired.
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/utf8.h"

namespace wordbase {

inline std::optional<std::u32string> decodeUtf8(std::string_view bytes) {
  return platform::decodeUtf8Strict(bytes);
}
using platform::encodeUtf8;

}  // namespace wordbase
