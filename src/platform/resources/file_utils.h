#pragma once
// Finding shipped files through search paths, and the writable folder.
// No folder listing and no file watching.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Finds shipped files through an ordered list of search paths and manages the
// one folder the game may write to. Main thread only.
//
// Lookup of a relative name tries each search path in order, then the asset
// root itself (so "sound/x.mp3" is found without a "sound" search path); the
// first existing file wins. Relative search paths are taken from the asset
// root; absolute names and absolute search paths are used as given.
class FileUtils {
 public:
  // The process-wide instance.
  static FileUtils& instance();

  // Folder relative search paths hang from; defaults to $STARLOOM_ASSETS, or
  // the current directory when that is unset.
  void setAssetRoot(std::string root);
  const std::string& assetRoot() const { return asset_root_; }

  void setSearchPaths(std::vector<std::string> paths);
  void addSearchPath(std::string path);  // appended: searched last
  const std::vector<std::string>& searchPaths() const { return search_paths_; }

  // Full path of the first match, or "" when the file is nowhere.
  std::string fullPathFor(std::string_view name) const;
  bool exists(std::string_view name) const { return !fullPathFor(name).empty(); }

  // Whole-file reads through the lookup; nothing when missing or unreadable.
  std::optional<std::vector<std::uint8_t>> readBytes(std::string_view name) const;
  std::optional<std::string> readString(std::string_view name) const;

  // The writable folder, always ending in '/', created when missing (a
  // failure is logged; writes there then fail):
  // $XDG_DATA_HOME/starloom or ~/.local/share/starloom unless overridden.
  std::string writablePath();
  void setWritablePath(std::string path);  // "" returns to the default

  // Plain file operations on full paths. A write replaces the file durably
  // (see replaceFileDurably in file_system.h): after a failed write, a crash
  // or a power loss the file holds its old content or the new, never half.
  static bool writeFile(const std::string& path, std::string_view data);
  static bool removeFile(const std::string& path);
  // Replaces `to`, and syncs its folder so the new name survives a power loss.
  static bool renameFile(const std::string& from, const std::string& to);
  static bool isRegularFile(const std::string& path);

 private:
  FileUtils();
  std::string resolve(const std::string& base) const;

  std::string asset_root_;
  std::vector<std::string> search_paths_;
  std::string writable_override_;
};

}  // namespace platform
