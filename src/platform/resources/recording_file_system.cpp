/*
 * Notes each call with its path, then passes it to the system's own file system unless its name
 * equals the failing one. Paths are remembered from create to close, because the calls between
 * them get only a descriptor.
 */
#include "platform/resources/recording_file_system.h"

namespace platform {

// False makes the callers' && skip the system call; an empty failing name matches no call.
bool RecordingFileSystem::record(const std::string& call, const std::string& what) {
  calls.push_back(call + " " + what);
  return call != failing;
}

int RecordingFileSystem::create(const std::string& path) {
  if (!record("create", path)) return -1;
  int file = systemFileSystem().create(path);
  if (file >= 0) open_[file] = path;
  return file;
}

bool RecordingFileSystem::write(int file, std::string_view data) {
  return record("write", open_[file]) && systemFileSystem().write(file, data);
}

bool RecordingFileSystem::sync(int file) { return record("sync", open_[file]) && systemFileSystem().sync(file); }

bool RecordingFileSystem::close(int file) {
  std::string path = open_[file];
  // Forgotten at close, because the system may give the same number to a later file.
  open_.erase(file);
  // The descriptor is closed even when the call is made to fail, as a failed close does.
  bool closed = systemFileSystem().close(file);
  // record stands first so the call is noted even when the real close failed.
  return record("close", path) && closed;
}

bool RecordingFileSystem::rename(const std::string& from, const std::string& to) {
  return record("rename", from + " " + to) && systemFileSystem().rename(from, to);
}

bool RecordingFileSystem::remove(const std::string& path) {
  return record("remove", path) && systemFileSystem().remove(path);
}

bool RecordingFileSystem::syncFolder(const std::string& folder) {
  return record("syncFolder", folder) && systemFileSystem().syncFolder(folder);
}

}  // namespace platform
