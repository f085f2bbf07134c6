/*
 * Converts the unlocked flags to text and back, skipping junk when reading.
 */
#include "services/achievements_state_text.h"

#include <cstdlib>
#include <cstring>

std::string format_achievements_state(const std::vector<bool>& unlocked) {
  std::string text;
  for (size_t value = 0; value < unlocked.size(); ++value) {
    if (unlocked[value]) text += std::to_string(value) + ":";
  }
  return text;
}

void read_achievements_state(const std::string& text, std::vector<bool>& unlocked) {
  const char* position = text.c_str();
  while (*position) {
    char* end = nullptr;
    // Without digits `end` stays at `position`. A number too large is clamped to the largest long
    // long, which then fails the size test, so neither sets a flag.
    long long value = std::strtoll(position, &end, 10);
    // A negative number is junk like any other, not an index.
    if (end != position && value >= 0 && static_cast<unsigned long long>(value) < unlocked.size()) {
      unlocked[size_t(value)] = true;
    }
    const char* colon = std::strchr(end, ':');
    if (!colon) break;
    position = colon + 1;
  }
}
