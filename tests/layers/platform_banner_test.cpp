// Every header of the platform opens with two comment lines: what it is for
// and what it does not do (after `#pragma once` where that comes first).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

bool is_sentence(const std::string& line) { return line.size() > 4 && line.rfind("// ", 0) == 0; }

TEST(PlatformHeaders, EachOpensWithWhatItIsForAndWhatItDoesNotDo) {
  int headers = 0;
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(STARLOOM_SOURCE_DIR) / "src" / "platform")) {
    if (entry.path().extension() != ".h") continue;
    ++headers;
    std::ifstream in(entry.path());
    std::string first, second;
    std::getline(in, first);
    if (first == "#pragma once") std::getline(in, first);
    std::getline(in, second);
    EXPECT_TRUE(is_sentence(first) && is_sentence(second))
        << entry.path().lexically_relative(STARLOOM_SOURCE_DIR).string() << " opens with:\n"
        << first << "\n"
        << second;
  }
  EXPECT_GT(headers, 0);
}

}  // namespace
