// A page starts no processes. The desktop's URL opener is linked into the web
// build (the device's default) but never used there (PageUrlOpener is set);
// its spawn call answers that processes are not supported.
#include <spawn.h>

#include <cerrno>

extern "C" int posix_spawnp(pid_t*, const char*, const posix_spawn_file_actions_t*, const posix_spawnattr_t*,
                            char* const[], char* const[]) {
  return ENOSYS;
}
