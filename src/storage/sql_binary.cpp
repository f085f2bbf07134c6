/*
 * Turns bytes into text without zeros or single quotes, and back. CppSQLite3Binary keeps one
 * buffer and a flag for the form it is in, and converts only when the other form is asked for.
 * Encoding can grow the data, so it fills a second buffer and swaps it in; decoding never grows
 * it, so it works in place. Either conversion ends the use of pointers handed out before it.
 */
#include "storage/sql_binary.h"

#include <array>
#include <cstring>

#include "storage/sql_exceptions.h"

namespace {

constexpr unsigned char kQuote = 39;

// For offset e, the bytes that need two output bytes are e, e + 1 and e + 39, modulo 256, so their
// counts are the extra cost. Offset 0 would end the text at once and 39 would put a quote in it,
// so neither is tried. On a tie the smallest offset wins: for input made only of byte 65, offset 1
// already costs 0.
int bestOffset(const unsigned char* in, int n) {
  std::array<int, 256> count{};
  for (int i = 0; i < n; ++i) ++count[in[i]];
  int best = 1;
  int best_cost = n + 1;
  for (int e = 1; e < 256; ++e) {
    if (e == kQuote) continue;
    int cost = count[e] + count[(e + 1) & 0xff] + count[(e + kQuote) & 0xff];
    if (cost < best_cost) {
      best = e;
      best_cost = cost;
    }
  }
  return best;
}

}  // namespace

int sqlite3_encode_binary(const unsigned char* in, int n, unsigned char* out) {
  if (n <= 0) {
    out[0] = 'x';
    out[1] = 0;
    return 1;
  }
  int e = bestOffset(in, n);
  int j = 0;
  out[j++] = static_cast<unsigned char>(e);
  for (int i = 0; i < n; ++i) {
    // The mask wraps negative differences: with e = 1, byte 0 becomes 255 and is written as is,
    // while byte 40 becomes 39 and is written as the pair 1 3.
    auto c = static_cast<unsigned char>((in[i] - e) & 0xff);
    if (c == 0 || c == 1 || c == kQuote) {
      out[j++] = 1;
      out[j++] = c == 0 ? 1 : c == 1 ? 2 : 3;
    } else {
      out[j++] = c;
    }
  }
  out[j] = 0;
  return j;
}

// Needs an offset byte before the end 0, which getBinary checks first. Decoding in place works
// because the offset is read before anything is written, so the write position stays behind the
// read position.
int sqlite3_decode_binary(const unsigned char* in, unsigned char* out) {
  int e = *in++;
  int i = 0;
  for (int c; (c = *in++) != 0;) {
    if (c == 1) {
      c = *in++;
      if (c == 1) {
        c = 0;
      } else if (c == 2) {
        c = 1;
      } else if (c == 3) {
        c = kQuote;
      } else {
        // This also catches a 1 directly before the end 0, so the loop does not read on past the
        // terminator.
        return -1;
      }
    }
    out[i++] = static_cast<unsigned char>((c + e) & 0xff);
  }
  return i;
}

void CppSQLite3Binary::setBinary(const unsigned char* data, int n) {
  // The buffer gets the encoded capacity, so its size is not the length of the blob; mnBinaryLen
  // holds that. A negative length is treated as 0.
  mBuf.assign(encodedCapacity(static_cast<size_t>(n > 0 ? n : 0)), 0);
  if (n > 0) std::memcpy(mBuf.data(), data, static_cast<size_t>(n));
  mnBinaryLen = n > 0 ? n : 0;
  mbEncoded = false;
}

void CppSQLite3Binary::setEncoded(const unsigned char* text) {
  size_t length = std::strlen(reinterpret_cast<const char*>(text));
  mBuf.assign(text, text + length + 1);
  mnEncodedLen = static_cast<int>(length);
  mbEncoded = true;
}

const unsigned char* CppSQLite3Binary::getEncoded() {
  if (!mbEncoded) {
    std::vector<unsigned char> encoded(encodedCapacity(static_cast<size_t>(mnBinaryLen)));
    mnEncodedLen = sqlite3_encode_binary(mBuf.data(), mnBinaryLen, encoded.data());
    mBuf.swap(encoded);
    mbEncoded = true;
  }
  return mBuf.data();
}

const unsigned char* CppSQLite3Binary::getBinary() {
  if (mbEncoded) {
    if (mBuf.empty() || mBuf[0] == 0) {
      mnBinaryLen = 0;  // an empty text holds no offset byte: nothing to decode
    } else {
      int n = sqlite3_decode_binary(mBuf.data(), mBuf.data());
      if (n < 0) throw SqlDatabaseException("Cannot decode binary");
      mnBinaryLen = n;
    }
    mbEncoded = false;
  }
  return mBuf.data();
}

int CppSQLite3Binary::getBinaryLength() {
  // Decoding first makes the length right even when the blob was set as encoded text.
  getBinary();
  return mnBinaryLen;
}

void CppSQLite3Binary::clear() {
  mBuf.clear();
  mnBinaryLen = 0;
  mnEncodedLen = 0;
  mbEncoded = false;
}
