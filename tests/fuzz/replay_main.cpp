// Replays stored inputs through a fuzz target, for builds without libFuzzer:
//
//   replay_<target> <file or folder>...
//
// Every file named, and every file below a folder named, is one input. An
// input that crashes the target crashes this program (under the sanitizers,
// with their report). No inputs at all is a failure: a replay that checks
// nothing must not pass.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "fuzz_input.h"

namespace fs = std::filesystem;

namespace {

bool replay(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  size_t inputs = 0;
  for (int i = 1; i < argc; ++i) {
    std::error_code error;
    if (fs::is_directory(argv[i], error)) {
      for (const auto& entry : fs::recursive_directory_iterator(argv[i], error))
        if (entry.is_regular_file() && replay(entry.path())) ++inputs;
    } else if (replay(argv[i])) {
      ++inputs;
    }
  }
  if (inputs == 0) {
    std::fprintf(stderr, "replay: no inputs found; nothing was checked\n");
    return 1;
  }
  std::printf("replay: %zu inputs, none crashed\n", inputs);
  return 0;
}
