// Image files (PNG, WebP) as the texture cache decodes them.
#include "fuzz_input.h"
#include "platform/resources/image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  platform::decodeImage(std::vector<uint8_t>(data, data + size), error);
  return 0;
}
