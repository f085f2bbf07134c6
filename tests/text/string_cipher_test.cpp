#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "build_settings.h"
#include "text/string_manager.h"

namespace {

const uint32_t kKey[4] = {0x01234567, 0x89abcdef, 0xfedcba98, 0x76543210};

class Strings : public StringManager {
 public:
  using StringManager::add_encrypted_entry;
};

TEST(TextCipher, EncryptWritesLowercaseDigitsOfEveryByteInMemoryOrder) {
  // One word: the cipher leaves it as it is, so the digits show the byte order.
  uint32_t word = 0x0000abcdu;
  std::string out;
  StringManager::encrypt(&word, 1, out, kKey);
  EXPECT_EQ(out, "cdab0000");

  uint32_t words[3] = {1, 2, 3};
  StringManager::encrypt(words, 3, out, kKey);
  EXPECT_EQ(out.size(), 24u);
  EXPECT_EQ(out.find_first_not_of("0123456789abcdef"), std::string::npos);
}

TEST(TextCipher, DecryptRestoresWhatEncryptWrote) {
  uint32_t words[2] = {0xdeadbeef, 12345};
  std::string text;
  StringManager::encrypt(words, 2, text, kKey);
  uint32_t back[2] = {};
  StringManager::decrypt(text, 2, back, kKey);
  EXPECT_EQ(back[0], 0xdeadbeefu);
  EXPECT_EQ(back[1], 12345u);
}

TEST(TextCipher, DecryptReadsBadDigitsAsZeroAndNeverWritesPastItsWords) {
  uint32_t words[3] = {0xffffffff, 0xffffffff, 0x5a5a5a5a};
  // n = 1 is not deciphered, so the bytes are the digits as read.
  // Pairs "zz", "41", "4z", "7": no digit, two digits, one digit, one digit.
  StringManager::decrypt("zz414z7", 1, words, kKey);
  EXPECT_EQ(words[0], 0x07044100u);
  EXPECT_EQ(words[2], 0x5a5a5a5au);

  // A hand-edited value longer than the words it fills must not overflow them.
  std::string too_long(64, 'f');
  StringManager::decrypt(too_long, 2, words, kKey);
  EXPECT_EQ(words[2], 0x5a5a5a5au);
}

TEST(TextCipher, AnyStringRoundTrips) {
  StringManager strings;
  const std::string texts[] = {
      "", "a", "abc", "abcd", "12345678", "{\"android\":{}}", "Звездолик — игра", std::string(5000, 'x')};
  for (const auto& text : texts) {
    std::string hex, back;
    strings.encryptAnyString(text, hex);
    EXPECT_EQ(hex.size(), 8 * (text.size() / 4 + 1)) << text;
    strings.decryptAnyString(back, hex);
    EXPECT_EQ(back, text);
  }
}

TEST(TextCipher, ShortTextsAreStoredAsPlainHexadecimal) {
  StringManager strings;
  std::string hex;
  strings.encryptAnyString("ab", hex);
  EXPECT_EQ(hex, "61620000");
}

TEST(TextCipher, EightCharactersMakeThreeWordsAndComeBack) {
  StringManager strings;
  std::string hex, back;
  strings.encryptAnyString("Starloom", hex);
  EXPECT_EQ(hex.size(), 24u);
  strings.decryptAnyString(back, hex);
  EXPECT_EQ(back, "Starloom");
}

TEST(TextCipher, TrailingDigitsAreConvertedButNotDeciphered) {
  StringManager strings;
  std::string hex, back;
  strings.encryptAnyString("Starloom", hex);
  // A trailing partial word: still stops at the first zero byte of the text.
  strings.decryptAnyString(back, hex + "414");
  EXPECT_EQ(back, "Starloom");
  // Only the partial word is there: taken as plain bytes.
  strings.decryptAnyString(back, "4142");
  EXPECT_EQ(back, "AB");
}

TEST(TextCipher, ManagerUsesTheBuildKey) {
  uint32_t words[3] = {};
  std::memcpy(words, "Starloom", 8);
  std::string expected, hex;
  StringManager::encrypt(words, 3, expected, build_settings::cipher_key);
  StringManager strings;
  strings.encryptAnyString("Starloom", hex);
  EXPECT_EQ(hex, expected);
}

TEST(TextCipher, EncryptedEntriesDecipherAndOversizedOnesStayInTheirBuffer) {
  Strings strings;
  std::string hex;
  strings.encryptAnyString("a built-in text", hex);
  strings.add_encrypted_entry({"", hex});
  strings.add_encrypted_entry({"", std::string(10000, '7')});
  EXPECT_EQ(strings.get_encrypted_string(0), "a built-in text");
  EXPECT_LE(strings.get_encrypted_string(1).size(), 4096u);
  EXPECT_EQ(strings.get_encrypted_string(2), "");
}

}  // namespace
