// Sprite-sheet property lists, as read from a sheet file.
#include "fuzz_input.h"
#include "platform/resources/sheet_plist.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  platform::parseSheet(as_text(data, size), error);
  return 0;
}
