/*
 * Holds the key's four words with a flag for each, because zero is a possible word and could not
 * mark a missing one. textureKey() gives the value only when all four flags are set.
 */
#include "platform/resources/texture_key.h"

namespace platform {
namespace {

struct KeyParts {
  TextureKey value{};
  std::array<bool, 4> set{};
};

KeyParts& parts() {
  static KeyParts p;
  return p;
}

}  // namespace

void setTextureKeyPart(int index, uint32_t value) {
  if (index < 0 || index > 3) return;
  parts().value[size_t(index)] = value;
  parts().set[size_t(index)] = true;
}

void clearTextureKey() { parts() = KeyParts{}; }

std::optional<TextureKey> textureKey(std::string& error) {
  for (int i = 0; i < 4; ++i) {
    if (!parts().set[size_t(i)]) {
      error = "texture key part " + std::to_string(i) + " is not set";
      return std::nullopt;
    }
  }
  return parts().value;
}

}  // namespace platform
