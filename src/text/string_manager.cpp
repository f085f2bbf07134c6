/*
 * Looks up the game's texts by index and runs its enciphered ones through text_cipher. The
 * instance methods use the key stored in the object, while the static btea, encrypt and decrypt
 * take theirs from the caller. Lookups outside a table yield an empty text instead of failing.
 */
#include "text/string_manager.h"

#include <algorithm>

#include "base/registry.h"
#include "build_settings.h"
#include "platform/base/xxtea.h"
#include "platform/resources/file_utils.h"
#include "text/text_cipher.h"

namespace {

// get_encrypted_string deciphers into a buffer of this many words.
constexpr size_t kEncryptedEntryWords = 1024;

}  // namespace

StringManager::StringManager() { set_cipher_key(build_settings::cipher_key); }

// Copies the four words, so the caller's array need not outlive the call. Entries are deciphered
// with the key held at the time of the request, so a key changed after they were added would
// garble them.
void StringManager::set_cipher_key(const uint32_t key[4]) { std::copy(key, key + 4, key_); }

const char32_t* StringManager::get_localized_string(unsigned index, GameLocales locale) {
  if (index >= localized_.size()) return U"";
  // The pointer leads into the table's own string, so adding entries later could invalidate it.
  return localized_[index][locale == GE_LOCALE_EN ? 1 : 0].c_str();
}

std::string StringManager::get_encrypted_string(unsigned index) {
  if (index >= encrypted_.size()) return {};
  return encryptString(encrypted_[index].label, encrypted_[index].text);
}

// Named as in the game; it deciphers.
std::string StringManager::encryptString(const std::string&, const std::string& text) {
  // The 1024-word limit corresponds to 4096 bytes, or 8192 hexadecimal digits.
  return text_cipher::decipher_text(text, key_, kEncryptedEntryWords);
}

void StringManager::decryptAnyString(std::string& out, const std::string& in) {
  out = text_cipher::decipher_text(in, key_);
}

void StringManager::encryptAnyString(const std::string& in, std::string& out) {
  out = text_cipher::encipher_text(in, key_);
}

std::string StringManager::get_plugin_config() {
  auto enciphered = platform::FileUtils::instance().readString(kPluginConfigFile);
  // Callers get the same empty string for a missing file as for an empty configuration; only the
  // log tells them apart.
  if (!enciphered) {
    game_log(std::string("plug-in configuration ") + kPluginConfigFile + " not found");
    return {};
  }
  std::string config;
  decryptAnyString(config, *enciphered);
  return config;
}

void StringManager::btea(uint32_t* words, int n, const uint32_t key[4]) { platform::btea(words, n, key); }

void StringManager::encrypt(uint32_t* words, int n, std::string& out, const uint32_t key[4]) {
  text_cipher::encipher_words(words, n, out, key);
}

void StringManager::decrypt(std::string_view text, int n, uint32_t* words, const uint32_t key[4]) {
  text_cipher::decipher_words(text, n, words, key);
}
