/*
 * Claims a folder for one process through an exclusive flock on a file in it. acquire opens the
 * file, tries the lock and hands the descriptor to an InstanceLock, whose destructor closes it and
 * so releases the lock. The file stays on the disk afterwards; its presence does not mean that the
 * lock is held.
 */
#include "platform/resources/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

std::unique_ptr<InstanceLock> InstanceLock::acquire(const std::string& folder, std::string& error,
                                                    Failure* failure) {
  auto fail = [&](Failure why, std::string text) {
    if (failure) *failure = why;
    error = std::move(text);
    return nullptr;
  };
  std::string path = folder;
  if (!path.empty() && path.back() != '/') path += '/';
  path += kFileName;
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return fail(Failure::Unusable, "cannot open " + path + ": " + std::strerror(errno));
  int result;
  do {
    result = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result != 0) {
    // Kept before the close, which may overwrite errno.
    int why = errno;
    ::close(fd);
    if (why == EWOULDBLOCK) return fail(Failure::Held, "another process holds " + path);
    return fail(Failure::Unusable, "cannot lock " + path + ": " + std::strerror(why));
  }
  if (failure) *failure = Failure::None;
  return std::unique_ptr<InstanceLock>(new InstanceLock(fd));
}

InstanceLock::~InstanceLock() { ::close(fd_); }

}  // namespace platform
