#pragma once
// A file system for tests: records each call, can make one kind fail.
// It fakes no files: calls reach the system.
//
// A file system for tests: passes every call on to the system's own and
// records it, so a test sees the order of a durable write; one kind of call
// can be made to fail instead.
//
//   RecordingFileSystem files;
//   Current<FileSystem>::Override use(FileSystem::inUse, files);
//   FileUtils::writeFile(path, "x");
//   // files.calls: "create <path>.tmp", "write <path>.tmp", "sync <path>.tmp", ...
#include <map>
#include <string>
#include <vector>

#include "platform/resources/file_system.h"

namespace platform {

class RecordingFileSystem : public FileSystem {
 public:
  // "<call> <path>" ("rename <from> <to>"), in the order made, failed ones too.
  std::vector<std::string> calls;
  // The call that fails without reaching the system: "create", "write",
  // "sync", "close", "rename", "remove" or "syncFolder"; empty for none.
  std::string failing;

  int create(const std::string& path) override;
  bool write(int file, std::string_view data) override;
  bool sync(int file) override;
  bool close(int file) override;
  bool rename(const std::string& from, const std::string& to) override;
  bool remove(const std::string& path) override;
  bool syncFolder(const std::string& folder) override;

 private:
  bool record(const std::string& call, const std::string& what);

  std::map<int, std::string> open_;  // descriptor → path, to name the calls
};

}  // namespace platform
