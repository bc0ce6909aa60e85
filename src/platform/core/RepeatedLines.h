#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace blz {

// Folds a log line written again soon after into one line with a count, so a message repeated
// every few frames does not bury the rest of the log. A line is written the first time; its
// repeats within `windowSeconds` are only counted, and when the window is over (or at the end)
// one line says how many there were. Not thread-safe: the log calls it under its lock.
class RepeatedLines {
 public:
  explicit RepeatedLines(double windowSeconds = 5.0) : window_(windowSeconds) {}

  // What to write now that `line` arrives at `now` (seconds, any steady clock): the counts of
  // lines whose window has passed, then `line` itself unless it repeats one written within
  // the window.
  std::vector<std::string> accept(const std::string& line, double now);
  // The counts of every line still being counted (when the log is closed).
  std::vector<std::string> flush();

 private:
  struct Seen {
    std::string line;
    double since = 0;
    int repeats = 0;
  };
  static constexpr std::size_t kMostTracked = 64;

  void expire(double now, std::vector<std::string>& out);
  static void summarise(const Seen& seen, std::vector<std::string>& out);

  double window_;
  std::vector<Seen> seen_;  // oldest first
};

}  // namespace blz
