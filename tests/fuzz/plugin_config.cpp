// The plug-in configuration's JSON, as the plug-in kit reads it.
#include "fuzz_input.h"
#include "plugins/plugin_config.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  plugins::parse_plugin_config(std::string(as_text(data, size)));
  return 0;
}
