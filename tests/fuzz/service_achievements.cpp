// The achievements list a game service answers with (JSON).
#include "fuzz_input.h"
#include "services/service_achievements_list.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string refusal;
  parse_service_achievements(std::string(as_text(data, size)), refusal);
  return 0;
}
