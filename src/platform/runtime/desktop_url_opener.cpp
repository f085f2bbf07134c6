/*
 * Checks a link against three allowed prefixes and hands it to xdg-open as a child process, whose
 * exit status a detached thread collects. open() runs isAllowed() itself, so callers need no check
 * of their own.
 */
#include "platform/runtime/desktop_url_opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <thread>

#include "platform/base/log.h"

extern char** environ;

namespace platform {
namespace {

bool startsWithNoCase(const std::string& text, const std::string& prefix) {
  if (text.size() <= prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

}  // namespace

bool DesktopUrlOpener::isAllowed(const std::string& url) {
  for (char c : url)
    if (std::iscntrl(static_cast<unsigned char>(c))) return false;
  return startsWithNoCase(url, "http://") || startsWithNoCase(url, "https://") ||
         startsWithNoCase(url, "mailto:");
}

bool DesktopUrlOpener::open(const std::string& url) {
  if (!isAllowed(url)) {
    log("url: refused a link that is not http, https or mailto");
    return false;
  }
  std::string program = "xdg-open";
  char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
  pid_t pid = 0;
  // The error number is the return value, not errno. Success means the program was started; its
  // later exit status is not reported.
  if (int failed = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ)) {
    log("url: cannot start xdg-open (error %d)", failed);
    return false;
  }
  // Reaped off the main thread: xdg-open may wait for the browser.
  std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
  return true;
}

}  // namespace platform
