#include "platform/base/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

TEST(Utf8, MalformedBytesBecomeOneReplacementEach) {
  EXPECT_EQ(decodeUtf8("Ёж"), U"Ёж");
  EXPECT_EQ(decodeUtf8("a\xff" "b"), U"a\uFFFDb");
  EXPECT_EQ(decodeUtf8("\xd0"), U"\uFFFD");                         // cut short
  EXPECT_EQ(decodeUtf8("\xc0\xaf"), U"\uFFFD\uFFFD");               // overlong
  EXPECT_EQ(decodeUtf8("\xed\xa0\x80"), U"\uFFFD\uFFFD\uFFFD");     // surrogate
  EXPECT_EQ(decodeUtf8("\xf0\x9f\x98\x80"), U"\U0001F600");
}

TEST(Utf8, StrictDecodingRefusesEveryMalformedForm) {
  const char* malformed[] = {
      "a\xff",             // cannot lead
      "\x80",              // stray continuation
      "\xd0",              // cut short
      "\xe2\x82" "A",      // broken by a byte that does not continue it
      "\xe0\x80\xaf",      // overlong three-byte form
      "\xf0\x8f\xbf\xbf",  // overlong four-byte form
      "\xed\xb0\x80",      // surrogate
      "\xf4\x90\x80\x80",  // past U+10FFFF
  };
  for (const char* text : malformed) EXPECT_FALSE(decodeUtf8Strict(text)) << text;
  EXPECT_EQ(decodeUtf8Strict(""), U"");
}

TEST(Utf8, EncodesEveryLengthAndReadsItBack) {
  const std::u32string text = U"A\u00E9\u0416\u20AC\U0001F600\U0010FFFF";
  const std::string bytes = encodeUtf8(text);
  EXPECT_EQ(bytes, "A\xc3\xa9\xd0\x96\xe2\x82\xac\xf0\x9f\x98\x80\xf4\x8f\xbf\xbf");
  EXPECT_EQ(decodeUtf8Strict(bytes), text);
  EXPECT_EQ(decodeUtf8(bytes), text);
}

TEST(Utf8, ReadMovesOnlyPastAWellFormedSequence) {
  std::string_view text = "\xd0\x96\xd0";
  size_t at = 0;
  EXPECT_EQ(readUtf8(text, at), U'\u0416');
  EXPECT_EQ(at, 2u);
  EXPECT_FALSE(readUtf8(text, at));
  EXPECT_EQ(at, 2u);
  at = text.size();
  EXPECT_FALSE(readUtf8(text, at));  // at the end
}

}  // namespace
}  // namespace platform
