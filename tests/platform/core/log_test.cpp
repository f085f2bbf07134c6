/*
 * Checks that printf-style arguments reach the installed sink as one complete line, however long.
 */
#include "platform/base/log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

TEST(Log, SinkReceivesFormattedLines) {
  std::vector<std::string> lines;
  setLogSink([&](const std::string& line) { lines.push_back(line); });
  log("%s : %s", "STARLOOM", "ready");
  log("%d%%", 42);
  log("%s", std::string(3000, 'x').c_str());  // longer than any fixed buffer
  // The sink refers to a local vector, so it has to be taken out before the test returns.
  setLogSink(nullptr);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "STARLOOM : ready");
  EXPECT_EQ(lines[1], "42%");
  EXPECT_EQ(lines[2].size(), 3000u);
}

}  // namespace
}  // namespace platform
