#pragma once
// Small helpers of the platform tests that handle files and the log.
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/log.h"
#include "support/temp_dir.h"

// Writes `data` to `relative` inside the folder, making folders on the way;
// returns the full path.
inline std::string putFile(const TempDir& dir, std::string_view relative, std::string_view data) {
  std::string full = dir.file(relative);
  std::filesystem::create_directories(std::filesystem::path(full).parent_path());
  std::ofstream(full, std::ios::binary) << data;
  return full;
}

// Collects what is logged while it lives.
struct LogCapture {
  LogCapture() { platform::setLogSink([this](const std::string& line) { lines.push_back(line); }); }
  ~LogCapture() { platform::setLogSink(nullptr); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  std::vector<std::string> lines;
};
