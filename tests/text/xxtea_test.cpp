/*
 * Runs StringManager::btea in place over buffers of 32-bit words, where the sign of the count
 * picks the direction: n enciphers and -n deciphers. The known vectors are driven both ways
 * through one buffer. The other tests cover counts too small to encipher and a key that differs
 * from the one used to encipher.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "text/string_manager.h"

namespace {

struct Vector {
  std::array<uint32_t, 4> key;
  // Must have as many words as cipher, since the buffer is transformed in place and then compared
  // whole.
  std::vector<uint32_t> plain;
  std::vector<uint32_t> cipher;
};

// The first is the published vector of the all-zero key and block; the others
// were computed with an independent implementation and pin key scheduling.
const Vector kVectors[] = {
    {{0, 0, 0, 0}, {0, 0}, {0x053704ab, 0x575d8c80}},
    {{0, 0, 0, 0}, {0x04030201, 0x08070605}, {0x7d6dda95, 0xc7e9a446}},
    {{0x67452301, 0x78563412, 0x89674523, 0x9a785634}, {0, 0}, {0x6caa405b, 0x45ea3b71}},
    {{0xffffffff, 0xffffffff, 0xffffffff, 0xffffffff}, {0xffffffff, 0xffffffff}, {0x09b03d2a, 0xb3560cb2}},
    {{0x67452301, 0x78563412, 0x89674523, 0x9a785634},
     {1, 2, 3, 4, 5},
     {0x4f9815ee, 0x78ee5f43, 0x1c51d3ea, 0xb398ecfe, 0xf0b78984}},
};

TEST(Xxtea, EnciphersAndDeciphersKnownVectors) {
  for (const auto& v : kVectors) {
    auto words = v.plain;
    const int n = static_cast<int>(words.size());
    StringManager::btea(words.data(), n, v.key.data());
    EXPECT_EQ(words, v.cipher);
    // Works on the output of the call above, so a wrong ciphertext makes this check fail too.
    StringManager::btea(words.data(), -n, v.key.data());
    EXPECT_EQ(words, v.plain);
  }
}

TEST(Xxtea, SingleWordAndZeroCountLeaveDataUnchanged) {
  const uint32_t key[4] = {1, 2, 3, 4};
  for (int n : {-1, 0, 1}) {
    // Two words although n names at most one, so a write past the first shows up in words[1].
    uint32_t words[2] = {0x12345678, 0x9abcdef0};
    StringManager::btea(words, n, key);
    EXPECT_EQ(words[0], 0x12345678u) << "n = " << n;
    EXPECT_EQ(words[1], 0x9abcdef0u) << "n = " << n;
  }
}

TEST(Xxtea, WrongKeyDoesNotRestore) {
  const uint32_t key[4] = {1, 2, 3, 4};
  const uint32_t other[4] = {1, 2, 3, 5};
  uint32_t words[2] = {42, 43};
  StringManager::btea(words, 2, key);
  StringManager::btea(words, -2, other);
  EXPECT_FALSE(words[0] == 42u && words[1] == 43u);
}

}  // namespace
