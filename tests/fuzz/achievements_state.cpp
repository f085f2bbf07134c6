// The stored list of unlocked achievements ("0:13:19:"), read into the
// flags of every achievement and written back.
#include <vector>

#include "fuzz_input.h"
#include "services/achievements_state_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<bool> unlocked(24, false);
  read_achievements_state(std::string(as_text(data, size)), unlocked);
  // What is written back reads back the same.
  std::vector<bool> again(24, false);
  read_achievements_state(format_achievements_state(unlocked), again);
  if (again != unlocked) __builtin_trap();
  return 0;
}
