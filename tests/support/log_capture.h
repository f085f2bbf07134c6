#pragma once
// Collects what is logged while it lives; the log goes back to stderr after.
//
//   LogCapture log;
//   ...
//   EXPECT_THAT(log.lines, Contains(HasSubstr("cannot read")));
#include <string>
#include <vector>

#include "platform/base/log.h"

struct LogCapture {
  LogCapture() { platform::setLogSink([this](const std::string& line) { lines.push_back(line); }); }
  ~LogCapture() { platform::setLogSink(nullptr); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  std::vector<std::string> lines;
};
