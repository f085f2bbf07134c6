/*
 * Turns resource names into paths, reads whole files and chooses the writable folder. Reads go
 * through fullPathFor, whose empty result for a missing file becomes nothing in readWhole. Writes,
 * removals and renames take paths as given, without a search. The stored asset root and writable
 * override are either empty or end in '/', so paths are built by plain concatenation.
 */
#include "platform/resources/file_utils.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/base/log.h"
#include "platform/resources/file_system.h"

namespace fs = std::filesystem;

namespace platform {
namespace {

// An empty path stays empty: a slash added to it would name the root of the file system.
std::string withSlash(std::string path) {
  if (!path.empty() && path.back() != '/') path += '/';
  return path;
}

std::string defaultWritablePath() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // A variable that is set but empty counts as unset, here and for HOME below.
  if (xdg && *xdg) return withSlash(xdg) + "starloom/";
  const char* home = std::getenv("HOME");
  return withSlash(home && *home ? home : ".") + ".local/share/starloom/";
}

template <typename Out>
std::optional<Out> readWhole(const std::string& path) {
  if (path.empty()) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  Out out{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return std::nullopt;
  return out;
}

}  // namespace

FileUtils& FileUtils::instance() {
  static FileUtils utils;
  return utils;
}

FileUtils::FileUtils() {
  const char* root = std::getenv("STARLOOM_ASSETS");
  setAssetRoot(root && *root ? root : ".");
}

void FileUtils::setAssetRoot(std::string root) { asset_root_ = withSlash(std::move(root)); }

void FileUtils::setSearchPaths(std::vector<std::string> paths) { search_paths_ = std::move(paths); }

void FileUtils::addSearchPath(std::string path) { search_paths_.push_back(std::move(path)); }

// With asset root "/game/", "img" gives "/game/img/", "/data" gives "/data/" and "" gives the root
// "/game/" itself.
std::string FileUtils::resolve(const std::string& base) const {
  if (!base.empty() && base.front() == '/') return withSlash(base);
  return asset_root_ + withSlash(base);
}

std::string FileUtils::fullPathFor(std::string_view name) const {
  if (name.empty()) return {};
  std::string wanted(name);
  // An absolute name is never tried under the search paths; it is found as it stands or not at
  // all.
  if (wanted.front() == '/') return isRegularFile(wanted) ? wanted : std::string();
  for (const auto& path : search_paths_) {
    std::string candidate = resolve(path) + wanted;
    if (isRegularFile(candidate)) return candidate;
  }
  std::string candidate = asset_root_ + wanted;
  return isRegularFile(candidate) ? candidate : std::string();
}

std::optional<std::vector<std::uint8_t>> FileUtils::readBytes(std::string_view name) const {
  return readWhole<std::vector<std::uint8_t>>(fullPathFor(name));
}

std::optional<std::string> FileUtils::readString(std::string_view name) const {
  return readWhole<std::string>(fullPathFor(name));
}

// The folder is made on each call, so one deleted while the program runs comes back at the next
// call. The path is returned even when making it failed.
std::string FileUtils::writablePath() {
  std::string path = writable_override_.empty() ? defaultWritablePath() : writable_override_;
  std::error_code ec;
  fs::create_directories(path, ec);
  if (ec) log("files: cannot make the writable folder %s (%s)", path.c_str(), ec.message().c_str());
  return path;
}

void FileUtils::setWritablePath(std::string path) { writable_override_ = withSlash(std::move(path)); }

bool FileUtils::writeFile(const std::string& path, std::string_view data) { return replaceFileDurably(path, data); }

bool FileUtils::removeFile(const std::string& path) { return std::remove(path.c_str()) == 0; }

bool FileUtils::renameFile(const std::string& from, const std::string& to) { return renameDurably(from, to); }

// The error_code form answers false for a missing or unreachable path instead of throwing. A
// folder is false too, so one that shares the wanted name does not end the search in fullPathFor.
bool FileUtils::isRegularFile(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

}  // namespace platform
