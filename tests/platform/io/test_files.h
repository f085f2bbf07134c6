#pragma once
// Small helpers of the platform tests that handle files.
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "support/temp_dir.h"

// Writes `data` to `relative` inside the folder, making folders on the way;
// returns the full path.
inline std::string putFile(const TempDir& dir, std::string_view relative, std::string_view data) {
  std::string full = dir.file(relative);
  std::filesystem::create_directories(std::filesystem::path(full).parent_path());
  std::ofstream(full, std::ios::binary) << data;
  return full;
}
