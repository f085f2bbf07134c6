// Protected texture archives: an image file, deflated and enciphered.
// It decodes no image; the texture cache does.
//
// Protected texture archives (.ptex): an image file, deflated and enciphered
// with XXTEA under the 128-bit texture key. The layout is described in
// docs/formats/texture-archive.md.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/resources/texture_key.h"

namespace platform {

// True when the file starts with the archive's magic.
bool isTextureArchive(const std::vector<uint8_t>& file);

// Wraps an image file (PNG or WebP bytes) into an archive.
std::optional<std::vector<uint8_t>> encodeTextureArchive(const std::vector<uint8_t>& imageFile,
                                                         const TextureKey& key, std::string& error);

// Opens an archive and returns the image file it holds. Errors:
// "not a texture archive" (short file, bad magic or version),
// "wrong texture key or damaged archive" (checksum after deciphering),
// "damaged texture archive" (bad deflate stream).
std::optional<std::vector<uint8_t>> decodeTextureArchive(const std::vector<uint8_t>& archive,
                                                         const TextureKey& key, std::string& error);

}  // namespace platform
