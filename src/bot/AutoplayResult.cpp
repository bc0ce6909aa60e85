/*
 * Builds the one-line report of a played level from the stored fields, leaving out the hearts when
 * their count is negative.
 */
#include "bot/AutoplayResult.h"

#include <cstdio>

namespace game {
namespace {

std::string oneDecimal(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

}  // namespace

std::string AutoplayResult::line() const {
  std::string out = "level " + std::to_string(level) + " ";
  out += completed ? "completed" : "failed (" + why + ")";
  out += ": ";
  // A negative time prints as 0.0; without the clamp, -0.04 would come out as "-0.0".
  out += timed ? oneDecimal(secondsLeft < 0 ? 0 : secondsLeft) + " s left" : "no clock";
  out += ", cash " + std::to_string(cashBefore) + " -> " + std::to_string(cashAfter);
  out += ", simulated " + oneDecimal(simulatedSeconds) + " s";
  if (heartsLeft >= 0)
    out += ", " + std::to_string(heartsLeft) + (heartsLeft == 1 ? " heart" : " hearts") + " left";
  return out;
}

}  // namespace game
