/*
 * Completes a relative path found by FileUtils against the current directory and folds its "." and
 * ".." parts; a path already absolute is returned unchanged.
 */
#include "platform/resources/resource_path.h"

#include <filesystem>

#include "platform/resources/file_utils.h"

namespace platform {

std::string findResource(const std::string& name) {
  std::string path = FileUtils::instance().fullPathFor(name);
  if (path.empty() || path.front() == '/') return path;
  std::error_code ec;
  auto absolute = std::filesystem::absolute(path, ec);
  return ec ? std::string() : absolute.lexically_normal().string();
}

}  // namespace platform
