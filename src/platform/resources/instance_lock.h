#pragma once
// One running program per writable folder, by a lock the system lets go.
// It does not wait for the lock.
//
// The lock is an exclusive flock on a file in the folder, tried without
// waiting. The system lets it go when the process ends in any way, so a
// killed program never blocks its restart; the descriptor is closed on exec,
// so a program started from the game (a browser) does not hold it.
//
//   std::string error;
//   auto lock = InstanceLock::acquire(writable_dir, error);
//   if (!lock) { puts(error.c_str()); return 1; }   // held, or unusable folder
#include <memory>
#include <string>

namespace platform {

class InstanceLock {
 public:
  static constexpr const char* kFileName = "starloom.lock";

  enum class Failure { None, Held, Unusable };

  // The lock on `folder`, or nothing: `failure` says whether another
  // process holds it or the file could not be opened, `error` says so in
  // words (with the path).
  static std::unique_ptr<InstanceLock> acquire(const std::string& folder, std::string& error,
                                               Failure* failure = nullptr);
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

 private:
  explicit InstanceLock(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace platform
