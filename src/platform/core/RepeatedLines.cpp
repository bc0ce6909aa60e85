/*
 * Remembers recently written lines in the order they were first written, and decides for each new
 * one whether to write or only count it.
 */
#include "platform/core/RepeatedLines.h"

#include <algorithm>

namespace blz {

std::vector<std::string> RepeatedLines::accept(const std::string& line, double now) {
  std::vector<std::string> out;
  // Runs before the search, so a line returning after its window is written again, behind its old
  // count.
  expire(now, out);
  auto it = std::find_if(seen_.begin(), seen_.end(), [&](const Seen& s) { return s.line == line; });
  if (it != seen_.end()) {
    // `since` stays put, so repeats do not extend the window: written at 0 s and repeated at 1 and
    // 4, a line is reported as 2 more times by the first call from 5 s on.
    ++it->repeats;
    return out;
  }
  // When the table is full, the oldest line gives way and its count is reported early, not lost.
  if (seen_.size() >= kMostTracked) {
    summarise(seen_.front(), out);
    seen_.erase(seen_.begin());
  }
  seen_.push_back({line, now, 0});
  out.push_back(line);
  return out;
}

std::vector<std::string> RepeatedLines::flush() {
  std::vector<std::string> out;
  for (const Seen& s : seen_) summarise(s, out);
  seen_.clear();
  return out;
}

void RepeatedLines::expire(double now, std::vector<std::string>& out) {
  std::erase_if(seen_, [&](const Seen& s) {
    if (now - s.since < window_) return false;
    summarise(s, out);
    return true;
  });
}

void RepeatedLines::summarise(const Seen& seen, std::vector<std::string>& out) {
  if (seen.repeats == 0) return;
  out.push_back(seen.line + " (repeated " + std::to_string(seen.repeats) +
                (seen.repeats == 1 ? " more time)" : " more times)"));
}

}  // namespace blz
