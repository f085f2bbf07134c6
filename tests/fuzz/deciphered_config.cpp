// The enciphered configuration file: deciphered with the shipped key as the
// string manager does, then read as the plug-in kit reads it.
#include "build_settings.h"
#include "fuzz_input.h"
#include "plugins/plugin_config.h"
#include "text/text_cipher.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text = text_cipher::decipher_text(as_text(data, size), build_settings::cipher_key);
  plugins::parse_plugin_config(text);
  return 0;
}
