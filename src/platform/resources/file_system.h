#pragma once
// The few file-system calls of a durable write, behind an interface.
// Not a general file API: no reads, and no folders beyond syncing one.
//
// The few file-system calls a durable write makes, behind an interface so a
// test can record their order or make one fail. Not a general file API: it
// has no reads and no folders beyond syncing one.
//
// Every call answers false (or -1) on failure and logs nothing; the caller
// says what failed. Any thread, as the system calls themselves.
#include <string>
#include <string_view>

#include "platform/base/current.h"

namespace platform {

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // A new or emptied file open for writing; its descriptor, or -1.
  virtual int create(const std::string& path) = 0;
  // All of `data`, however many system writes it takes.
  virtual bool write(int file, std::string_view data) = 0;
  // Waits until what was written is on the disk.
  virtual bool sync(int file) = 0;
  virtual bool close(int file) = 0;
  virtual bool rename(const std::string& from, const std::string& to) = 0;
  virtual bool remove(const std::string& path) = 0;
  // Puts the folder's own entries (a rename into it) on the disk.
  virtual bool syncFolder(const std::string& folder) = 0;

  // The file system in use: the one set last, else the system's own.
  static Current<FileSystem> inUse;
};

// The system's own calls (POSIX); descriptors are opened close-on-exec.
FileSystem& systemFileSystem();

// Replaces `path` with `data` so that after a crash or a power loss the name
// holds either the old or the new content, whole: write a temporary file
// beside it, sync it, rename it over `path`, sync the folder. On failure the
// temporary file is removed and `path` is left as it was. A folder that
// cannot be synced after the rename is logged, and the write still counts:
// the new content is in place.
bool replaceFileDurably(const std::string& path, std::string_view data);

// Renames `from` over `to` and syncs the folder of `to`, logging a folder
// that cannot be synced (the rename still counts). `from` should be synced
// already, as a file written by replaceFileDurably is.
bool renameDurably(const std::string& from, const std::string& to);

}  // namespace platform
