/*
 * Replaces files durably on top of POSIX calls. replaceFileDurably writes and syncs a temporary
 * file, then renameDurably moves it over the target and syncs the folder. Both reach the system
 * through FileSystem::inUse, so an override sees the whole sequence. The data must be on the disk
 * before the rename gives it the final name, or a crash could leave that name on incomplete
 * content.
 */
#include "platform/resources/file_system.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

#include "platform/base/log.h"

namespace platform {
namespace {

class SystemFileSystem : public FileSystem {
 public:
  int create(const std::string& path) override {
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  }

  bool write(int file, std::string_view data) override {
    while (!data.empty()) {
      ssize_t written = ::write(file, data.data(), data.size());
      // A signal that arrives before any byte is written is no failure: the same bytes are tried
      // again.
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) return false;
      // The system may take only part of the data: after 10 of 16 bytes the loop goes on with the
      // last 6.
      data.remove_prefix(static_cast<size_t>(written));
    }
    return true;
  }

  bool sync(int file) override { return ::fsync(file) == 0; }
  bool close(int file) override { return ::close(file) == 0; }
  bool rename(const std::string& from, const std::string& to) override {
    return std::rename(from.c_str(), to.c_str()) == 0;
  }
  bool remove(const std::string& path) override { return std::remove(path.c_str()) == 0; }

  bool syncFolder(const std::string& folder) override {
    int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return false;
    bool synced = ::fsync(handle) == 0;
    ::close(handle);
    return synced;
  }
};

// "a/b" gives "a", "b" gives "." and "/b" gives "/", so the result can always be opened as a
// folder name.
std::string folderOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Writes and syncs the temporary file; false leaves it to be removed.
bool writeSynced(FileSystem& files, const std::string& temp, std::string_view data) {
  int file = files.create(temp);
  if (file < 0) return false;
  bool written = files.write(file, data) && files.sync(file);
  // Close stands first so the descriptor is released even after a failed write or sync; the other
  // order would skip it.
  return files.close(file) && written;
}

}  // namespace

FileSystem& systemFileSystem() {
  static SystemFileSystem files;
  return files;
}

constinit Current<FileSystem> FileSystem::inUse{systemFileSystem};

bool renameDurably(const std::string& from, const std::string& to) {
  FileSystem& files = FileSystem::inUse.get();
  if (!files.rename(from, to)) return false;
  if (!files.syncFolder(folderOf(to))) log("files: the folder of %s could not be synced", to.c_str());
  return true;
}

bool replaceFileDurably(const std::string& path, std::string_view data) {
  FileSystem& files = FileSystem::inUse.get();
  // In the target's own folder, because rename cannot cross file systems.
  const std::string temp = path + ".tmp";
  if (writeSynced(files, temp, data) && renameDurably(temp, path)) return true;
  files.remove(temp);
  return false;
}

}  // namespace platform
