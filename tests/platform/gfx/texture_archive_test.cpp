/*
 * Checks that a PNG packed into an archive and encrypted with a four-word key comes back byte for
 * byte, and that a wrong key or damaged bytes end in a fixed message. Cases start from smallPng()
 * packed by encodeTextureArchive(), then spoil the key or the bytes. Damage that a checksum would
 * hide needs archiveAround(), which builds the header and encrypts the payload itself. The last
 * case covers the process-wide key, set part by part and cleared before and after.
 */
#include "platform/resources/texture_archive.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include "platform/base/xxtea.h"

#include "platform/resources/image.h"
#include "platform/resources/texture_key.h"

namespace platform {
namespace {

const TextureKey kKey = {0x01234567, 0x89abcdef, 0xfedcba98, 0x76543210};

std::vector<uint8_t> smallPng() {
  Image image;
  image.width = 3;
  image.height = 2;
  image.pixels = {255, 0,  0, 255, 0, 255, 0, 255, 0,   0,   255, 255,
                  128, 64, 0, 128, 0, 0,   0, 0,   255, 255, 255, 255};
  std::string error;
  return *encodePng(image, error);
}

TEST(TextureArchive, RoundTripGivesTheSamePicture) {
  std::string error;
  auto png = smallPng();
  auto archive = encodeTextureArchive(png, kKey, error);
  ASSERT_TRUE(archive);
  EXPECT_TRUE(isTextureArchive(*archive));
  // The header is four 32-bit words and the cipher works on whole words, so the total must divide
  // by 4.
  EXPECT_EQ(archive->size() % 4, 0u);
  auto back = decodeTextureArchive(*archive, kKey, error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(*back, png);
  auto image = decodeImage(*back, error);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width, 3);
  EXPECT_EQ(image->at(0, 1)[0], 128);  // half-covered red stays premultiplied
}

TEST(TextureArchive, WrongKeyIsRefused) {
  std::string error;
  auto archive = *encodeTextureArchive(smallPng(), kKey, error);
  TextureKey other = kKey;
  // One changed bit in one key word is enough: the payload then decrypts to other bytes and their
  // checksum no longer matches.
  other[2] ^= 1;
  EXPECT_FALSE(decodeTextureArchive(archive, other, error));
  EXPECT_EQ(error, "wrong texture key or damaged archive");
}

TEST(TextureArchive, BrokenFilesAreRefused) {
  std::string error;
  auto good = *encodeTextureArchive(smallPng(), kKey, error);
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    const char* message;
  };
  auto flipped = good;
  flipped[good.size() / 2] ^= 0x40;
  auto badVersion = good;
  // Byte 4 is the low byte of the second header word, the version, so this turns version 1 into 2.
  badVersion[4] = 2;
  auto png = smallPng();
  // The truncated case drops a whole word, so the length still divides by 4 and must be refused
  // for another reason.
  std::vector<Case> cases = {
      {"empty", {}, "not a texture archive"},
      {"truncated", std::vector<uint8_t>(good.begin(), good.end() - 4), "not a texture archive"},
      {"plain png", png, "not a texture archive"},
      {"other version", badVersion, "not a texture archive"},
      {"flipped payload bit", flipped, "wrong texture key or damaged archive"},
  };
  for (const auto& c : cases) {
    // Cleared so that a message left by the case before cannot pass for this one's.
    error.clear();
    EXPECT_FALSE(decodeTextureArchive(c.bytes, kKey, error)) << c.what;
    EXPECT_EQ(error, c.message) << c.what;
  }
}

// An archive made by hand around `payload` (whole words): a right header
// and checksum, so only what the payload says can be wrong.
std::vector<uint8_t> archiveAround(std::vector<uint32_t> payload) {
  std::vector<uint8_t> plain(payload.size() * 4);
  // Low byte first: i = 5 takes word 1 shifted right by 8, its second byte.
  for (size_t i = 0; i < plain.size(); ++i) plain[i] = uint8_t(payload[i / 4] >> (8 * (i % 4)));
  // The checksum covers the plain bytes, so it is taken before btea() encrypts the payload in
  // place.
  uint32_t crc = uint32_t(crc32(0, plain.data(), uInt(plain.size())));
  btea(payload.data(), int(payload.size()), kKey.data());
  std::vector<uint32_t> header = {0x54504c53, 1, uint32_t(plain.size()), crc};  // "SLPT"
  std::vector<uint8_t> out;
  for (auto* words : {&header, &payload})
    for (uint32_t w : *words)
      for (int i = 0; i < 4; ++i) out.push_back(uint8_t(w >> (8 * i)));
  return out;
}

TEST(TextureArchive, ADamagedPayloadBehindAGoodChecksumIsRefused) {
  // The first payload word is the stream's length in bytes: 1000 runs past the 12 bytes that
  // follow it. 0x9c78 is stored as 78 9c, a zlib header, so a length of 2 covers that header and
  // nothing more.
  struct Case {
    const char* what;
    std::vector<uint32_t> payload;
  } cases[] = {
      {"length past the payload", {1000, 0x9c78, 0, 0}},
      {"not a zlib stream", {8, 0xdeadbeef, 0xdeadbeef, 0}},
      {"zlib stream cut short", {2, 0x9c78, 0}},  // a header, no data
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(decodeTextureArchive(archiveAround(c.payload), kKey, error)) << c.what;
    EXPECT_EQ(error, "damaged texture archive") << c.what;
  }
}

TEST(TextureKey, EveryPartMustBeSet) {
  clearTextureKey();
  std::string error;
  EXPECT_FALSE(textureKey(error));
  EXPECT_EQ(error, "texture key part 0 is not set");
  // Part 3 is set before part 2, so the message must name the gap and not the number of parts set.
  setTextureKeyPart(0, 1);
  setTextureKeyPart(1, 2);
  setTextureKeyPart(3, 4);
  EXPECT_FALSE(textureKey(error));
  EXPECT_EQ(error, "texture key part 2 is not set");
  setTextureKeyPart(2, 3);
  auto key = textureKey(error);
  ASSERT_TRUE(key);
  EXPECT_EQ(*key, (TextureKey{1, 2, 3, 4}));
  clearTextureKey();
}

}  // namespace
}  // namespace platform
