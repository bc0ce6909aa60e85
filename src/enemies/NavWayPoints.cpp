/*
 * Sends the navigation agent to the current waypoint each frame and moves on to the next within
 * kArrivalDistance. While IsReach is true, nothing is sent.
 */
#include "enemies/NavWayPoints.h"

#include <glm/geometric.hpp>

#include "platform/core/SceneObject.h"
#include "platform/nav/NavAgent.h"

namespace game {

void NavWayPoints::onFirstFrame() {
  thisTransform = &object();
  NavAgent = object().component<blz::NavAgent>();
}

// A route without waypoints, or with a waypoint gone, leaves the walker where it stands.
void NavWayPoints::onFrame() {
  if (IsReach || !NavAgent || wayPoints.empty()) return;
  NavAgent->stoppingDistance = kArrivalDistance;
  const int last = static_cast<int>(wayPoints.size()) - 1;
  // An index set outside the route starts over at the first waypoint.
  if (wayPointIndex < 0 || wayPointIndex > last) wayPointIndex = 0;
  const auto& current = wayPoints[static_cast<std::size_t>(wayPointIndex)];
  if (!current) return;
  const float distance = glm::distance(thisTransform->position(), current->position());
  // With three waypoints the index stops at 2; the last one is simply sent again each frame.
  if (wayPointIndex < last && distance <= NavAgent->stoppingDistance) {
    wayPointIndex += 1;
    if (const auto& next = wayPoints[static_cast<std::size_t>(wayPointIndex)])
      NavAgent->sendTo(next->position());
  } else {
    NavAgent->sendTo(current->position());
  }
}

}  // namespace game
