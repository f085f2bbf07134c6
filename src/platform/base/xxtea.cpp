/*
 * Enciphers or deciphers a block of words in place, the sign of the count choosing the direction.
 * Deciphering walks the rounds, the sum and the words backwards, so both loops must stay exact
 * mirrors.
 */
#include "platform/base/xxtea.h"

namespace platform {

namespace {

constexpr uint32_t kDelta = 0x9E3779B9u;

inline uint32_t mx(uint32_t y, uint32_t z, uint32_t sum, uint32_t p, uint32_t e, const uint32_t key[4]) {
  return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (key[(p & 3) ^ e] ^ z));
}

void encipher(uint32_t* v, uint32_t n, const uint32_t key[4]) {
  // Short blocks get more rounds: 2 words take 32, and 53 or more take 6.
  uint32_t rounds = 6 + 52 / n;
  uint32_t sum = 0;
  uint32_t z = v[n - 1];
  while (rounds-- > 0) {
    sum += kDelta;
    uint32_t e = (sum >> 2) & 3;
    uint32_t p = 0;
    for (; p < n - 1; ++p) {
      uint32_t y = v[p + 1];
      z = v[p] += mx(y, z, sum, p, e, key);
    }
    // Here p is n - 1, and the last word's right neighbour wraps round to the first.
    uint32_t y = v[0];
    z = v[n - 1] += mx(y, z, sum, p, e, key);
  }
}

void decipher(uint32_t* v, uint32_t n, const uint32_t key[4]) {
  uint32_t rounds = 6 + 52 / n;
  // Starts from the sum enciphering ended on, modulo 2^32.
  uint32_t sum = rounds * kDelta;
  uint32_t y = v[0];
  while (rounds-- > 0) {
    uint32_t e = (sum >> 2) & 3;
    uint32_t p = n - 1;
    for (; p > 0; --p) {
      uint32_t z = v[p - 1];
      y = v[p] -= mx(y, z, sum, p, e, key);
    }
    uint32_t z = v[n - 1];
    y = v[0] -= mx(y, z, sum, p, e, key);
    sum -= kDelta;
  }
}

}  // namespace

void btea(uint32_t* v, int n, const uint32_t key[4]) {
  if (n > 1) {
    encipher(v, static_cast<uint32_t>(n), key);
  } else if (n < -1) {
    // Widening first keeps the negation of the lowest int from overflowing.
    decipher(v, static_cast<uint32_t>(-static_cast<int64_t>(n)), key);
  }
}

}  // namespace platform
