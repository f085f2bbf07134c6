#include "platform/resources/instance_lock.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace platform {
namespace {

// A child process that takes the lock on `folder`, says so through a pipe,
// then waits to be killed. Its pid, or -1 when it could not lock.
pid_t holdInChild(const std::string& folder) {
  int ready[2];
  if (pipe(ready) != 0) return -1;
  pid_t child = fork();
  if (child == 0) {
    close(ready[0]);
    std::string error;
    auto lock = InstanceLock::acquire(folder, error);
    char answer = lock ? 'y' : 'n';
    if (write(ready[1], &answer, 1) != 1) _exit(2);
    for (;;) pause();
  }
  close(ready[1]);
  char answer = 'n';
  bool heard = read(ready[0], &answer, 1) == 1;
  close(ready[0]);
  if (heard && answer == 'y') return child;
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  return -1;
}

TEST(InstanceLock, ASecondProcessIsToldAtOnceAndAKilledHolderBlocksNothing) {
  TempDir dir;
  pid_t holder = holdInChild(dir.path());
  ASSERT_GT(holder, 0);

  std::string error;
  InstanceLock::Failure failure = InstanceLock::Failure::None;
  EXPECT_EQ(InstanceLock::acquire(dir.path(), error, &failure), nullptr);  // no waiting
  EXPECT_EQ(failure, InstanceLock::Failure::Held);
  EXPECT_NE(error.find(InstanceLock::kFileName), std::string::npos) << error;

  kill(holder, SIGKILL);  // no chance to clean up: the system lets the lock go
  waitpid(holder, nullptr, 0);
  auto lock = InstanceLock::acquire(dir.path(), error, &failure);
  EXPECT_NE(lock, nullptr) << error;
  EXPECT_EQ(failure, InstanceLock::Failure::None);
  lock.reset();
  EXPECT_NE(InstanceLock::acquire(dir.path(), error), nullptr);  // released with the object
}

TEST(InstanceLock, TheDescriptorIsNotInheritedByAStartedProgram) {
  TempDir dir;
  std::string error;
  auto lock = InstanceLock::acquire(dir.path(), error);
  ASSERT_NE(lock, nullptr) << error;
  // Find our descriptor on the lock file and look at its close-on-exec flag.
  bool found = false;
  for (int fd = 3; fd < 1024 && !found; ++fd) {
    char link[512] = {};
    std::string proc = "/proc/self/fd/" + std::to_string(fd);
    ssize_t n = readlink(proc.c_str(), link, sizeof link - 1);
    if (n <= 0 || std::string(link).find(InstanceLock::kFileName) == std::string::npos) continue;
    found = true;
    EXPECT_TRUE(fcntl(fd, F_GETFD) & FD_CLOEXEC);
  }
  EXPECT_TRUE(found);
}

TEST(InstanceLock, AFolderThatCannotHoldTheFileIsUnusableNotHeld) {
  std::string error;
  InstanceLock::Failure failure = InstanceLock::Failure::None;
  EXPECT_EQ(InstanceLock::acquire("/proc/no/such/folder", error, &failure), nullptr);
  EXPECT_EQ(failure, InstanceLock::Failure::Unusable);
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace platform
