// Command-line tool: image file → protected texture archive.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "platform/resources/file_utils.h"
#include "platform/resources/image.h"
#include "platform/resources/texture_archive.h"

namespace {

// Three to ten characters are "0x" and one to eight digits, which fits 32 bits; "0x1F" gives 31.
// On refusal out keeps its value.
bool parsePart(const char* text, uint32_t& out) {
  std::string s = text;
  if (s.size() < 3 || s.size() > 10 || s[0] != '0' || (s[1] != 'x' && s[1] != 'X')) return false;
  // Digits only: strtoul alone would take "0x-1" as 0xffffffff.
  for (size_t i = 2; i < s.size(); ++i)
    if (!std::isxdigit(static_cast<unsigned char>(s[i]))) return false;
  out = uint32_t(std::strtoul(s.c_str() + 2, nullptr, 16));
  return true;
}

// An empty file counts as read and leaves out empty.
bool readFile(const char* path, std::vector<uint8_t>& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

}  // namespace

int main(int argc, char** argv) {
  // The program's name, two paths and four key parts make seven. Wrong arguments end with 2,
  // failures in the work itself with 1.
  if (argc != 7) {
    std::fprintf(stderr,
                 "usage: protect_texture <in.png> <out.ptex> <k0> <k1> <k2> <k3>\n"
                 "  key parts as 0x-prefixed hexadecimal\n");
    return 2;
  }
  platform::TextureKey key{};
  for (int i = 0; i < 4; ++i) {
    if (!parsePart(argv[3 + i], key[size_t(i)])) {
      std::fprintf(stderr, "protect_texture: key part %d is not a 0x hex number\n", i);
      return 2;
    }
  }
  std::vector<uint8_t> image;
  if (!readFile(argv[1], image)) {
    std::fprintf(stderr, "protect_texture: cannot read %s\n", argv[1]);
    return 1;
  }
  std::string error;
  // The same vector holds the file's bytes before this call and is what the archive encoder
  // receives after it.
  if (!platform::decodeImage(image, error)) {
    std::fprintf(stderr, "protect_texture: %s: %s\n", argv[1], error.c_str());
    return 1;
  }
  auto archive = platform::encodeTextureArchive(image, key, error);
  if (!archive) {
    std::fprintf(stderr, "protect_texture: %s: %s\n", argv[1], error.c_str());
    return 1;
  }
  // A view into the archive's own memory, so archive must live until the write is done.
  std::string_view bytes(reinterpret_cast<const char*>(archive->data()), archive->size());
  // Comes last, so a bad key, an unreadable image or a failed encoding leaves the output path
  // untouched.
  if (!platform::FileUtils::writeFile(argv[2], bytes)) {
    std::fprintf(stderr, "protect_texture: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
