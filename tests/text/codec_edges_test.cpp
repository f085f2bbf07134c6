// The text codecs at the limits of each UTF-8 length: the last and first
// code point of every length, exact bytes and wide units both ways, and the
// first form refused past each limit.
#include <gtest/gtest.h>

#include <string>

#include "platform/base/utf8.h"
#include "text/wide_text.h"

namespace {

struct Edge {
  char32_t code;
  std::string bytes;
  std::u32string units;  // the game's wide text: UTF-16 units
};

const Edge kEdges[] = {
    {0x7F, "\x7F", {0x7F}},
    {0x80, "\xC2\x80", {0x80}},
    {0x7FF, "\xDF\xBF", {0x7FF}},
    {0x800, "\xE0\xA0\x80", {0x800}},
    {0xFFFF, "\xEF\xBF\xBF", {0xFFFF}},
    {0x10000, "\xF0\x90\x80\x80", {0xD800, 0xDC00}},
    {0x10FFFF, "\xF4\x8F\xBF\xBF", {0xDBFF, 0xDFFF}},
};

TEST(CodecEdges, EachLengthsLimitsHaveTheirExactForms) {
  for (const Edge& e : kEdges) {
    SCOPED_TRACE(testing::Message() << "U+" << std::hex << static_cast<unsigned>(e.code));
    EXPECT_EQ(platform::encodeUtf8(std::u32string(1, e.code)), e.bytes);
    EXPECT_EQ(platform::decodeUtf8Strict(e.bytes), std::u32string(1, e.code));
    EXPECT_EQ(utf8_to_wide(e.bytes), e.units);
    EXPECT_EQ(wide_to_utf8(e.units), e.bytes);
  }
}

TEST(CodecEdges, FirstFormPastEachLimitIsRefused) {
  const char* refused[] = {
      "\xC1\xBF",          // U+007F in two bytes
      "\xE0\x9F\xBF",      // U+07FF in three
      "\xF0\x8F\xBF\xBF",  // U+FFFF in four
      "\xF4\x90\x80\x80",  // U+110000
  };
  for (const char* bytes : refused) {
    SCOPED_TRACE(testing::PrintToString(std::string(bytes)));
    EXPECT_FALSE(platform::decodeUtf8Strict(bytes));
    EXPECT_FALSE(utf8_to_wide(std::string("A") + bytes));
  }
}

TEST(CodecEdges, CharactersPastTheBasicPlaneTravelAsSurrogatePairs) {
  const std::string text = "a\xF0\x9F\x98\x80z";  // U+1F600 between two letters
  EXPECT_EQ(utf8_to_wide(text), (std::u32string{U'a', 0xD83D, 0xDE00, U'z'}));
  EXPECT_EQ(wide_to_utf8(std::u32string{U'a', 0xD83D, 0xDE00, U'z'}), text);
  // Halves out of their pair are refused.
  EXPECT_FALSE(wide_to_utf8(std::u32string{0xD83D}));
  EXPECT_FALSE(wide_to_utf8(std::u32string{0xDE00, 0xD83D}));
  // One wide character above U+FFFF is cut to its low 16 bits, as the
  // stored texts are: U+1F600 becomes U+F600.
  EXPECT_EQ(wide_to_utf8(std::u32string{0x1F600}), "\xEF\x98\x80");
}

}  // namespace
