// The key of the protected texture archives, set in four parts.
// The key is never logged or stored.
//
// 128 bits set by the game in four 32-bit parts (0 to 3) during start-up,
// before the first archive loads. Parts start unset; an archive opened while
// a part is missing fails with "texture key part N is not set". The values
// the shipped content is made with are build_settings::texture_key.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

using TextureKey = std::array<uint32_t, 4>;

// Sets part `index` (0..3); other indexes are ignored.
void setTextureKeyPart(int index, uint32_t value);

// Forgets all four parts (tests start from a clean process state).
void clearTextureKey();

// The whole key once every part is set; otherwise nothing, with the
// message naming the first missing part in `error`.
std::optional<TextureKey> textureKey(std::string& error);

}  // namespace platform
