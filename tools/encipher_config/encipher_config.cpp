// Enciphers the plug-in configuration for shipping:
//
//   encipher_config <plugins.json> <enciphered output>
//
// The source must be valid JSON; it is enciphered byte for byte with the
// game's text cipher and build key, so the game reads back exactly the
// source text. The output is replaced only when the whole text is written.

#include <cstdio>
#include <filesystem>
#include <optional>
#include <fstream>
#include <sstream>
#include <string>

#include "build_settings.h"
#include "text/json_text.h"
#include "text/text_cipher.h"

namespace {

bool read_file(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream content;
  content << in.rdbuf();
  text = content.str();
  return true;
}

bool write_file(const std::filesystem::path& path, const std::string& text) {
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  auto temporary = path;
  temporary += ".part";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!(out << text) || !out.flush()) return false;
  }
  std::filesystem::rename(temporary, path, error);
  return !error;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: encipher_config <plugins.json> <output>\n");
    return 2;
  }
  std::string source;
  if (!read_file(argv[1], source)) {
    std::fprintf(stderr, "encipher_config: cannot read %s\n", argv[1]);
    return 1;
  }
  rapidjson::Document document;
  if (std::optional<std::string> refused = parse_json(source, document)) {
    std::fprintf(stderr, "encipher_config: %s: %s\n", argv[1], refused->c_str());
    return 1;
  }
  if (!document.IsObject()) {
    // The plug-in kit reads its sections by name from the top-level object.
    std::fprintf(stderr, "encipher_config: %s is not a JSON object\n", argv[1]);
    return 1;
  }
  if (source.find('\0') != std::string::npos) {
    std::fprintf(stderr, "encipher_config: %s holds a zero byte, which would end the text\n", argv[1]);
    return 1;
  }
  if (!write_file(argv[2], text_cipher::encipher_text(source, build_settings::cipher_key))) {
    std::fprintf(stderr, "encipher_config: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
