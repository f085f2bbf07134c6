#pragma once
// Blobs as SQL-safe text: the encoding published with SQLite (encode.c).
//
// The first output byte is an offset e (1..255, never 39) chosen so that the
// fewest bytes x give (x - e) mod 256 in {0, 1, 39}; every byte is written as
// (x - e) mod 256, those three results as the pairs 1 1, 1 2 and 1 3; a 0
// byte ends the text. An empty input encodes as "x".
#include <cstddef>
#include <vector>

// Writes the encoding of `n` bytes and its end 0 into `out`, which holds at
// least n * 257 / 254 + 3 bytes; returns its length without the end 0.
int sqlite3_encode_binary(const unsigned char* in, int n, unsigned char* out);
// Decodes the 0-terminated `in` into `out` (which may be `in` itself);
// returns the byte count, or -1 on a 1 not followed by 1, 2 or 3.
int sqlite3_decode_binary(const unsigned char* in, unsigned char* out);

// Holds a blob in raw or encoded form and converts on request.
class CppSQLite3Binary {
 public:
  void setBinary(const unsigned char* data, int n);
  void setEncoded(const unsigned char* text);  // 0-terminated
  // Both throw SqlDatabaseException when the held text does not decode.
  const unsigned char* getEncoded();
  const unsigned char* getBinary();
  int getBinaryLength();
  void clear();

 private:
  static size_t encodedCapacity(size_t n) { return n * 257 / 254 + 3; }

  std::vector<unsigned char> mBuf;
  int mnBinaryLen = 0;
  int mnEncodedLen = 0;
  bool mbEncoded = false;
};
