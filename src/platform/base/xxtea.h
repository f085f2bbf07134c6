#pragma once
// The XXTEA block cipher, as published.
// No key handling or padding: the text cipher and the texture archive add those.
//
// XXTEA, the corrected block TEA of Wheeler and Needham, as published.
//
//   btea(v, n, key)   n > 1: enciphers the n words of v in place;
//                     n < -1: deciphers the -n words of v in place;
//                     n of -1, 0 or 1: leaves v unchanged.
//
// Words are 32-bit and taken in the processor's order; the key is 128 bits as
// four words. The function keeps no state of its own.
#include <cstdint>

namespace platform {

void btea(uint32_t* v, int n, const uint32_t key[4]);

}  // namespace platform
