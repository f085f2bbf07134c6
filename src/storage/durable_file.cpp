#include "storage/durable_file.h"

#include <fcntl.h>
#include <unistd.h>

#include "platform/resources/file_utils.h"

namespace {

bool sync_path(const std::string& path, int flags) {
  int fd = ::open(path.c_str(), flags | O_CLOEXEC);
  if (fd < 0) return false;
  bool synced = ::fsync(fd) == 0;
  ::close(fd);
  return synced;
}

}  // namespace

bool sync_file(const std::string& path) { return sync_path(path, O_RDONLY); }

bool sync_folder_of(const std::string& path) {
  size_t slash = path.find_last_of('/');
  std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  return sync_path(folder, O_RDONLY | O_DIRECTORY);
}

bool durable_rename(const std::string& from, const std::string& to) {
  // Unsynced data under the new name could read as empty after a power loss.
  if (!sync_file(from) || !platform::FileUtils::renameFile(from, to)) return false;
  sync_folder_of(to);
  return true;
}
