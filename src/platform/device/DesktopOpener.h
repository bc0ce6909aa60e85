#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace blz {

// Starts the desktop's link opener (xdg-open) with the link as its one argument, never through
// a shell, and follows it without waiting on it: an opener that starts a browser in the
// foreground runs as long as the browser does. Main thread only.
class DesktopOpener {
 public:
  // How long an opener may run before it counts as having opened the link.
  static constexpr double kPatienceSeconds = 3.0;

  explicit DesktopOpener(std::string program = "xdg-open") : program_(std::move(program)) {}

  // Starts the opener at `now` (seconds of real time); why not, when it cannot be started
  // ("xdg-open is not installed").
  std::optional<std::string> start(const std::string& link, double now);

  struct Outcome {
    bool opened = false;
    std::string problem;  // when not opened: "xdg-open ended with status 3"
  };
  // The outcome of each opener that ended, or ran past its patience, since the last call. An
  // opener past its patience is still waited for, silently, so none is left a zombie.
  std::vector<Outcome> poll(double now);

 private:
  struct Running {
    pid_t pid;
    double startedAt;
    bool told;
  };

  std::string program_;
  std::vector<Running> running_;
};

}  // namespace blz
