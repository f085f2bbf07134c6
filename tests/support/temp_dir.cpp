/*
 * Makes a uniquely named folder and deletes it again with its owner.
 */
#include "temp_dir.h"

#include <unistd.h>

#include <filesystem>
#include <stdexcept>

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "starloom-test-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
  path_ = pattern + "/";
}

TempDir::~TempDir() {
  // The error code overload does not throw on a failed removal, which a destructor must not do.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

std::string TempDir::folder(std::string_view name) const {
  std::string full = file(name) + "/";
  std::filesystem::create_directories(full);
  return full;
}
