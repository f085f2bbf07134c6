// Enciphered values as the settings store reads them: the first sixteen
// digits as two words, and whole enciphered texts.
#include "build_settings.h"
#include "fuzz_input.h"
#include "text/text_cipher.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text = as_text(data, size);
  uint32_t words[2] = {0, 0};
  text_cipher::decipher_words(text.substr(0, 16), 2, words, build_settings::cipher_key);
  text_cipher::decipher_text(text, build_settings::cipher_key);
  text_cipher::decipher_text(text, build_settings::cipher_key, 1);
  return 0;
}
