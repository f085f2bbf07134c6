/*
 * Wraps an image file as a 16-byte header and an enciphered payload, and unwraps it again.
 * Encoding deflates the file, puts the deflated length in front, pads to whole words, takes a CRC
 * of that plain payload and then enciphers it. Decoding goes backwards and checks the CRC right
 * after deciphering, so a wrong key is noticed before inflate sees the data.
 */
#include "platform/resources/texture_archive.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>

#include "platform/base/xxtea.h"

namespace platform {
namespace {

constexpr char kMagic[4] = {'S', 'L', 'P', 'T'};
constexpr uint32_t kVersion = 1;
// Magic, version, payload size and CRC take four bytes each; the last three are little-endian
// words at offsets 4, 8 and 12.
constexpr size_t kHeaderSize = 16;
// A sheet texture is at most 4096 x 4096 RGBA as a file; anything larger is damage.
constexpr size_t kMaxImageFile = size_t(96) << 20;

uint32_t readLE32(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

void writeLE32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = uint8_t(v >> (8 * i));
}

// The cipher works on words; the archive stores them little-endian on every host.
void cipher(std::vector<uint8_t>& payload, const TextureKey& key, bool encipher) {
  // Payloads must be a multiple of 4 bytes and at least 8, as XXTEA needs two words; bytes after
  // the last whole word would stay as they are.
  std::vector<uint32_t> words(payload.size() / 4);
  for (size_t i = 0; i < words.size(); ++i) words[i] = readLE32(&payload[i * 4]);
  int n = int(words.size());
  // The sign of the count picks the direction: positive enciphers, negative deciphers.
  btea(words.data(), encipher ? n : -n, key.data());
  for (size_t i = 0; i < words.size(); ++i) writeLE32(&payload[i * 4], words[i]);
}

uint32_t crcOf(const std::vector<uint8_t>& bytes) {
  return uint32_t(crc32(0L, bytes.data(), uInt(bytes.size())));
}

std::optional<std::vector<uint8_t>> inflateAll(const uint8_t* data, size_t size) {
  z_stream zs;
  std::memset(&zs, 0, sizeof zs);
  if (inflateInit(&zs) != Z_OK) return std::nullopt;
  zs.next_in = const_cast<Bytef*>(data);
  zs.avail_in = uInt(size);
  std::vector<uint8_t> out;
  uint8_t chunk[65536];
  int rc = Z_OK;
  // The size test bounds the memory a small input can claim; the output can pass the limit by at
  // most one chunk.
  while (rc == Z_OK && out.size() <= kMaxImageFile) {
    zs.next_out = chunk;
    zs.avail_out = sizeof chunk;
    rc = inflate(&zs, Z_NO_FLUSH);
    out.insert(out.end(), chunk, chunk + (sizeof chunk - zs.avail_out));
    if (rc == Z_BUF_ERROR && zs.avail_in == 0) break;  // stream cut short
  }
  inflateEnd(&zs);
  // Z_OK here means the size limit ended the loop, and Z_BUF_ERROR that the input ran out; partial
  // output is refused in both cases.
  if (rc != Z_STREAM_END) return std::nullopt;
  return out;
}

}  // namespace

bool isTextureArchive(const std::vector<uint8_t>& file) {
  return file.size() >= 4 && std::memcmp(file.data(), kMagic, 4) == 0;
}

std::optional<std::vector<uint8_t>> encodeTextureArchive(const std::vector<uint8_t>& imageFile,
                                                         const TextureKey& key,
                                                         std::string& error) {
  // This is the worst case; compress2 replaces zsize with the real length.
  uLongf zsize = compressBound(uLong(imageFile.size()));
  std::vector<uint8_t> zdata(zsize);
  if (compress2(zdata.data(), &zsize, imageFile.data(), uLong(imageFile.size()), 9) != Z_OK) {
    error = "deflate failed";
    return std::nullopt;
  }
  // Rounds the length word plus data up to a multiple of 4: a zsize of 13 gives (4 + 13 + 3) / 4 *
  // 4 = 20, with three zero bytes at the end.
  size_t payloadSize = std::max<size_t>(8, (4 + zsize + 3) / 4 * 4);
  std::vector<uint8_t> payload(payloadSize, 0);
  writeLE32(payload.data(), uint32_t(zsize));
  std::memcpy(payload.data() + 4, zdata.data(), zsize);
  uint32_t crc = crcOf(payload);
  cipher(payload, key, true);

  std::vector<uint8_t> out(kHeaderSize);
  std::memcpy(out.data(), kMagic, 4);
  writeLE32(&out[4], kVersion);
  writeLE32(&out[8], uint32_t(payloadSize));
  writeLE32(&out[12], crc);
  out.insert(out.end(), payload.begin(), payload.end());
  return out;
}

std::optional<std::vector<uint8_t>> decodeTextureArchive(const std::vector<uint8_t>& archive,
                                                         const TextureKey& key,
                                                         std::string& error) {
  // The size is tested first, so the header reads stay in bounds and the subtraction below cannot
  // wrap.
  if (archive.size() < kHeaderSize + 8 || !isTextureArchive(archive) ||
      readLE32(&archive[4]) != kVersion) {
    error = "not a texture archive";
    return std::nullopt;
  }
  size_t payloadSize = readLE32(&archive[8]);
  if (payloadSize < 8 || payloadSize % 4 != 0 || archive.size() - kHeaderSize < payloadSize) {
    error = "not a texture archive";
    return std::nullopt;
  }
  std::vector<uint8_t> payload(archive.begin() + kHeaderSize,
                               archive.begin() + long(kHeaderSize + payloadSize));
  cipher(payload, key, false);
  if (crcOf(payload) != readLE32(&archive[12])) {
    error = "wrong texture key or damaged archive";
    return std::nullopt;
  }
  size_t zsize = readLE32(payload.data());
  std::optional<std::vector<uint8_t>> image;
  // The stored length must fit behind its own four bytes; otherwise image stays empty and the
  // error is set below.
  if (zsize <= payloadSize - 4) image = inflateAll(payload.data() + 4, zsize);
  if (!image) error = "damaged texture archive";
  return image;
}

}  // namespace platform
