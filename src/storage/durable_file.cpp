#include "storage/durable_file.h"

#include <fcntl.h>
#include <unistd.h>

#include "platform/resources/file_utils.h"

namespace {

bool sync_file(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  bool synced = ::fsync(fd) == 0;
  ::close(fd);
  return synced;
}

}  // namespace

bool durable_rename(const std::string& from, const std::string& to) {
  // Unsynced data under the new name could read as empty after a power loss.
  return sync_file(from) && platform::FileUtils::renameFile(from, to);
}
