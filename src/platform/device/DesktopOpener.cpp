/*
 * Spawns the opener program and later reports how it went. start launches the process and records
 * it in running_; poll, called repeatedly with times from the same clock, reports each opener at
 * most once and removes it when it has ended.
 */
#include "platform/device/DesktopOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

extern char** environ;

namespace blz {

std::optional<std::string> DesktopOpener::start(const std::string& link, double now) {
  // argv needs writable char pointers, so both strings are copied.
  std::string program = program_;
  std::string argument = link;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  // posix_spawnp returns the error number itself, and its search of PATH gives ENOENT for a
  // missing program.
  if (const int error = posix_spawnp(&pid, program_.c_str(), nullptr, nullptr, argv, environ))
    return error == ENOENT ? program_ + " is not installed"
                           : program_ + " could not be started (" + std::strerror(error) + ")";
  running_.push_back({pid, now, false});
  return std::nullopt;
}

std::vector<DesktopOpener::Outcome> DesktopOpener::poll(double now) {
  std::vector<Outcome> outcomes;
  for (auto at = running_.begin(); at != running_.end();) {
    int status = 0;
    const pid_t ended = waitpid(at->pid, &status, WNOHANG);
    if (ended == 0) {
      // Started at 10.0, an opener still running counts as successful from 13.0 on; told then
      // silences its later exit status.
      if (!at->told && now - at->startedAt >= kPatienceSeconds) {
        outcomes.push_back({.opened = true, .problem = {}});
        at->told = true;
      }
      ++at;
      continue;
    }
    if (!at->told) {
      if (ended < 0 || (WIFEXITED(status) && WEXITSTATUS(status) == 0))
        outcomes.push_back(
            {.opened = true, .problem = {}});  // ended < 0: reaped elsewhere, nothing to tell
      else if (WIFEXITED(status))
        outcomes.push_back(
            {.problem = program_ + " ended with status " + std::to_string(WEXITSTATUS(status))});
      else
        outcomes.push_back(
            {.problem = program_ + " was stopped by signal " + std::to_string(WTERMSIG(status))});
    }
    at = running_.erase(at);
  }
  return outcomes;
}

}  // namespace blz
