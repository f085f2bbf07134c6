#pragma once
// The container of the game's texts and the owner of its text cipher.
//
// Texts: a table of entries, each one wide (UTF-32) text per GameLocales
// value, filled once by the game's derived manager. Enciphered texts: a table
// of (label, hexadecimal text) pairs deciphered on request.
//
// The cipher is XXTEA over 32-bit words in memory order under one 128-bit key
// (build_settings::cipher_key), shared with the settings store. Its textual
// form is lower-case hexadecimal, two digits per byte in memory order, so one
// word is 8 digits. The key must never change: stored values depend on it.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/locales.h"
#include "platform/base/ref.h"

class StringManager : public platform::Ref {
 public:
  using localized_str_entry = std::array<std::u32string, 2>;  // indexed by GameLocales
  struct encrypted_str_entry {
    std::string label;  // not used by any lookup
    std::string text;   // hexadecimal enciphered form
  };

  StringManager();

  // The zero-terminated text of entry `index` in `locale`; valid while the
  // manager lives. An index outside the table gives an empty text, a locale
  // other than English gives the Russian text.
  virtual const char32_t* get_localized_string(unsigned index, GameLocales locale);
  // The deciphered text of enciphered entry `index` ("" outside the table).
  virtual std::string get_encrypted_string(unsigned index);
  // out = the text enciphered by encryptAnyString. Digits after the last
  // whole word are converted but not deciphered; stops at the first zero byte.
  virtual void decryptAnyString(std::string& out, const std::string& in);
  // out = the hexadecimal enciphered form of `in`, zero-padded to whole words
  // with at least one zero byte: 8 * (len / 4 + 1) digits. A text shorter than
  // 4 characters makes a single word, which XXTEA leaves as it is.
  virtual void encryptAnyString(const std::string& in, std::string& out);

  // The plug-in kit's configuration, deciphered; "" (logged) when the file
  // is missing. The file is looked up as kPluginConfigFile through the
  // search paths. Neither the key nor the text is ever logged.
  std::string get_plugin_config();
  static constexpr const char* kPluginConfigFile = "plugins.cfg";

  // The block cipher: n > 1 enciphers n words, n < -1 deciphers -n words,
  // -1, 0 and 1 leave the words unchanged.
  static void btea(uint32_t* words, int n, const uint32_t key[4]);
  // Enciphers n words in place; `out` = their 8 * n hexadecimal digits.
  static void encrypt(uint32_t* words, int n, std::string& out, const uint32_t key[4]);
  // Fills the n words from `text` (a pair of digits per byte; a pair that
  // does not parse is 0; bytes the text does not reach are 0; digits beyond
  // the n words are ignored) and deciphers them.
  static void decrypt(std::string_view text, int n, uint32_t* words, const uint32_t key[4]);

 protected:
  void set_cipher_key(const uint32_t key[4]);
  void add_localized_entry(localized_str_entry entry) { localized_.push_back(std::move(entry)); }
  void add_encrypted_entry(encrypted_str_entry entry) { encrypted_.push_back(std::move(entry)); }

 private:
  std::string encryptString(const std::string& label, const std::string& text);

  std::vector<localized_str_entry> localized_;
  std::vector<encrypted_str_entry> encrypted_;
  uint32_t key_[4];
};
