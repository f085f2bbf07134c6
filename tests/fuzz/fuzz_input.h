#pragma once
// The entry point every fuzz target defines, as libFuzzer calls it; the
// replay program (replay_main.cpp) calls the same one for each stored input.
#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

inline std::string_view as_text(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}
