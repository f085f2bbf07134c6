#pragma once
// The writer every answer is made with: one JSON object on one line.
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <optional>
#include <string>

namespace desktop {

using JsonWriter = rapidjson::Writer<rapidjson::StringBuffer>;

inline bool write_string(JsonWriter& out, const std::string& text) {
  return out.String(text.data(), rapidjson::SizeType(text.size()));
}

inline void write_key(JsonWriter& out, const char* key) { out.Key(key); }

inline void write_optional(JsonWriter& out, const std::optional<std::string>& text) {
  if (text) {
    write_string(out, *text);
  } else {
    out.Null();
  }
}

}  // namespace desktop
