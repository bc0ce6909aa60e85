/*
 * Moves a scene object along a route, one step per frame, using the object reference taken on its
 * first frame; the route index wraps by remainder, so with three waypoints index 2 is followed by
 * 0.
 */
#include "enemies/WayPoints.h"

#include <glm/geometric.hpp>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace game {

void WayPoints::onFirstFrame() {
  thisTransform = &object();
}

// A route without waypoints, or with its current waypoint gone, holds the mover still.
void WayPoints::onFrame() {
  if (wayPoints.empty() || !thisTransform) return;
  // The list is public and may have shrunk since the last frame, so an index past its end starts
  // the route again.
  if (wayPointIndex >= static_cast<int>(wayPoints.size())) wayPointIndex = 0;
  const auto* current = wayPoints[static_cast<std::size_t>(wayPointIndex)].get();
  if (!current) return;
  if (glm::distance(thisTransform->position(), current->position()) < Stop) {
    wayPointIndex = (wayPointIndex + 1) % static_cast<int>(wayPoints.size());
    current = wayPoints[static_cast<std::size_t>(wayPointIndex)].get();
    if (!current) return;
  }
  const glm::vec3 target = current->position();
  // Two equal positions give no direction to face, so the mover keeps its old heading and steps
  // along that.
  if (glm::distance(target, thisTransform->position()) > 0) thisTransform->lookAt(target);
  thisTransform->setPosition(thisTransform->position() +
                             thisTransform->forward() *
                                 (static_cast<float>(speed) * time().delta()));
}

}  // namespace game
