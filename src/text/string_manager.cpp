#include "text/string_manager.h"

#include <algorithm>
#include <cstring>

#include "build_settings.h"
#include "platform/base/xxtea.h"
#include "platform/resources/file_utils.h"

namespace {

// get_encrypted_string deciphers into a buffer of this many words.
constexpr size_t kEncryptedEntryWords = 1024;

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Up to two digits at `pos`, as "%2x" reads them; no digit gives 0.
uint8_t hex_byte(std::string_view text, size_t pos) {
  int high = hex_digit(text[pos]);
  if (high < 0) return 0;
  if (pos + 1 >= text.size()) return static_cast<uint8_t>(high);
  int low = hex_digit(text[pos + 1]);
  return static_cast<uint8_t>(low < 0 ? high : high * 16 + low);
}

// Byte i of `bytes` from digits 2i, 2i+1 of `text`, for ceil(len / 2) bytes
// but never beyond `capacity`; the rest of the buffer is zeroed.
void hex_to_bytes(std::string_view text, uint8_t* bytes, size_t capacity) {
  std::memset(bytes, 0, capacity);
  size_t count = std::min((text.size() + 1) / 2, capacity);
  for (size_t i = 0; i < count; ++i) bytes[i] = hex_byte(text, 2 * i);
}

// The bytes of a buffer up to its first zero byte or its end.
std::string text_until_zero(const uint8_t* bytes, size_t size) {
  const auto* end = std::find(bytes, bytes + size, uint8_t{0});
  return std::string(reinterpret_cast<const char*>(bytes), end - bytes);
}

}  // namespace

StringManager::StringManager() { set_cipher_key(build_settings::cipher_key); }

void StringManager::set_cipher_key(const uint32_t key[4]) { std::copy(key, key + 4, key_); }

const char32_t* StringManager::get_localized_string(unsigned index, GameLocales locale) {
  if (index >= localized_.size()) return U"";
  return localized_[index][locale == GE_LOCALE_EN ? 1 : 0].c_str();
}

std::string StringManager::get_encrypted_string(unsigned index) {
  if (index >= encrypted_.size()) return {};
  return encryptString(encrypted_[index].label, encrypted_[index].text);
}

// Named as in the game; it deciphers.
std::string StringManager::encryptString(const std::string&, const std::string& text) {
  std::vector<uint32_t> buffer(kEncryptedEntryWords);
  size_t words = std::min(text.size() / 8, kEncryptedEntryWords);
  hex_to_bytes(text, reinterpret_cast<uint8_t*>(buffer.data()), buffer.size() * 4);
  btea(buffer.data(), -static_cast<int>(words), key_);
  return text_until_zero(reinterpret_cast<const uint8_t*>(buffer.data()), buffer.size() * 4);
}

void StringManager::decryptAnyString(std::string& out, const std::string& in) {
  size_t words = in.size() / 8;
  std::vector<uint32_t> buffer(in.size() + 1);  // 4 * (len + 1) bytes
  hex_to_bytes(in, reinterpret_cast<uint8_t*>(buffer.data()), buffer.size() * 4);
  btea(buffer.data(), -static_cast<int>(words), key_);
  out = text_until_zero(reinterpret_cast<const uint8_t*>(buffer.data()), buffer.size() * 4);
}

void StringManager::encryptAnyString(const std::string& in, std::string& out) {
  std::vector<uint32_t> buffer(in.size() / 4 + 1);
  std::memcpy(buffer.data(), in.data(), in.size());
  encrypt(buffer.data(), static_cast<int>(buffer.size()), out, key_);
}

std::string StringManager::get_plugin_config() {
  auto enciphered = platform::FileUtils::instance().readString(kPluginConfigFile);
  if (!enciphered) return {};
  std::string config;
  decryptAnyString(config, *enciphered);
  return config;
}

void StringManager::btea(uint32_t* words, int n, const uint32_t key[4]) { platform::btea(words, n, key); }

void StringManager::encrypt(uint32_t* words, int n, std::string& out, const uint32_t key[4]) {
  static constexpr char kDigits[] = "0123456789abcdef";
  out.clear();
  if (n <= 0) return;
  btea(words, n, key);
  const auto* bytes = reinterpret_cast<const uint8_t*>(words);
  out.reserve(8 * static_cast<size_t>(n));
  for (size_t i = 0; i < 4 * static_cast<size_t>(n); ++i) {
    out.push_back(kDigits[bytes[i] >> 4]);
    out.push_back(kDigits[bytes[i] & 15]);
  }
}

void StringManager::decrypt(std::string_view text, int n, uint32_t* words, const uint32_t key[4]) {
  if (n <= 0) return;
  hex_to_bytes(text, reinterpret_cast<uint8_t*>(words), 4 * static_cast<size_t>(n));
  btea(words, -n, key);
}
