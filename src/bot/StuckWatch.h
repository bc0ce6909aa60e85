#pragma once

#include <glm/vec3.hpp>

namespace game {

// Notices a truck that is meant to be driving but is not getting anywhere: against a wall,
// wedged on a kerb, on its side. Progress is measured as distance covered over a window of
// time, so slow careful driving does not count as stuck.
class StuckWatch {
 public:
  static constexpr float kWindowSeconds = 3;
  static constexpr float kMinProgressMetres = 2;

  // Starts watching afresh from `position` (after a new route, a recovery, a reset).
  void restart(const glm::vec3& position);
  // One frame of driving. Time when the truck is not asked to move does not count.
  void update(float seconds, const glm::vec3& position, bool tryingToMove);
  bool stuck() const { return stuck_; }

 private:
  glm::vec3 windowStart_{0};
  float windowSeconds_ = 0;
  bool stuck_ = false;
};

}  // namespace game
