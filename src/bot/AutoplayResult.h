#pragma once

#include <string>

namespace game {

// How a level played by the bot ended, and the one line the program prints for it:
//   level 1 completed: 41.2 s left, cash 0 -> 112, simulated 178.4 s, 3 hearts left
//   level 3 failed (time over): 0.0 s left, cash 112 -> 112, simulated 131.0 s
// An untimed level says "no clock" in place of the time left.
struct AutoplayResult {
  int level = 0;  // the stored level number, 1 to 10
  bool completed = false;
  std::string why;  // what failed the level: "time over", "hearts lost", "bot stuck"...
  bool timed = true;
  float secondsLeft = 0;
  int cashBefore = 0;
  int cashAfter = 0;
  double simulatedSeconds = 0;
  int heartsLeft = -1;  // unknown (no hearts in the scene) below 0

  std::string line() const;
  // The program's exit status: 0 for a completed level, 1 otherwise.
  int exitStatus() const { return completed ? 0 : 1; }
};

}  // namespace game
