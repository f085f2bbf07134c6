// Collects log lines for the life of the object.
#pragma once

#include <string>
#include <vector>

#include "platform/base/log.h"

namespace platform::test {

class LogCapture {
 public:
  LogCapture() {
    setLogSink([this](const std::string& line) { lines.push_back(line); });
  }
  ~LogCapture() { setLogSink(nullptr); }
  std::vector<std::string> lines;
};

}  // namespace platform::test
