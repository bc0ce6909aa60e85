#include "enemies/WayPoints.h"

#include <glm/geometric.hpp>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/PhysicsWorld.h"

namespace game {

void WayPoints::onFirstFrame() {
  thisTransform = &object();
}

// A route without waypoints, or with its current waypoint gone, holds the mover still.
void WayPoints::onFrame() {
  if (wayPoints.empty() || !thisTransform) return;
  if (wayPointIndex >= static_cast<int>(wayPoints.size())) wayPointIndex = 0;
  const auto* current = wayPoints[static_cast<std::size_t>(wayPointIndex)].get();
  if (!current) return;
  if (glm::distance(thisTransform->position(), current->position()) < Stop) {
    wayPointIndex = (wayPointIndex + 1) % static_cast<int>(wayPoints.size());
    current = wayPoints[static_cast<std::size_t>(wayPointIndex)].get();
    if (!current) return;
  }
  const glm::vec3 target = current->position();
  if (glm::distance(target, thisTransform->position()) > 0) thisTransform->lookAt(target);
  if (wayBlocked()) return;
  thisTransform->setPosition(thisTransform->position() +
                             thisTransform->forward() *
                                 (static_cast<float>(speed) * time().delta()));
}

// Most of the time nothing to give way to is anywhere near the rays: then they need not be cast.
bool WayPoints::anythingToGiveWayToNear(blz::PhysicsWorld& physics, const glm::vec3& front,
                                        const glm::vec3& ahead) const {
  physics.prepareQueries();
  const glm::vec3 reach = ahead * giveWayMetres;
  const auto rays =
      blz::WorldBox::around(front + glm::vec3(0, 0.5f, 0), front + glm::vec3(0, 1.5f, 0) + reach)
          .grownBy(0.01f);
  for (const blz::SceneObject* other : engine().findAllTagged(giveWayTo))
    if (const auto box = physics.boundsOf(*other); box && box->overlaps(rays)) return true;
  return false;
}

// At knee, waist and chest height, from just in front of itself (its own collider is not hit).
bool WayPoints::wayBlocked() const {
  if (giveWayTo.empty()) return false;
  auto& physics = blz::PhysicsWorld::of(engine());
  glm::vec3 ahead = thisTransform->forward();
  ahead.y = 0;
  if (glm::length(ahead) < 1e-3f) return false;
  ahead = glm::normalize(ahead);
  const glm::vec3 front = thisTransform->position() + ahead * giveWayRadius;
  if (!anythingToGiveWayToNear(physics, front, ahead)) return false;
  for (float height : {0.5f, 1.0f, 1.5f}) {
    const glm::vec3 from = front + glm::vec3(0, height, 0);
    const auto hit = physics.raycast(from, ahead, giveWayMetres);
    if (hit && ((hit->body && hit->body->hasTag(giveWayTo)) ||
                (hit->object && hit->object->hasTag(giveWayTo))))
      return true;
  }
  return false;
}

}  // namespace game
