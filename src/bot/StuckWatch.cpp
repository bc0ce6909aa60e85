/*
 * Sums driving time until kWindowSeconds is reached, then judges by straight-line distance from
 * the window's start; the verdict in stuck_ stands until the next window ends or a restart.
 */
#include "bot/StuckWatch.h"

#include <glm/geometric.hpp>

namespace game {

void StuckWatch::restart(const glm::vec3& position) {
  windowStart_ = position;
  windowSeconds_ = 0;
  stuck_ = false;
}

void StuckWatch::update(float seconds, const glm::vec3& position, bool tryingToMove) {
  if (!tryingToMove) {
    restart(position);
    return;
  }
  windowSeconds_ += seconds;
  if (windowSeconds_ < kWindowSeconds) return;
  stuck_ = glm::distance(position, windowStart_) < kMinProgressMetres;
  windowStart_ = position;
  windowSeconds_ = 0;
}

}  // namespace game
