#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace blz {
class PhysicsWorld;
class SceneObject;
}  // namespace blz

namespace game {

// Moves its object round a route of waypoints for ever, without the navigation mesh: it faces
// the current waypoint, walks straight at it and heads for the next once closer than `Stop`.
// Given a tag to give way to, it waits while an object with that tag stands in its way: a
// pedestrian does not walk into the truck (its hitbox moves without a body, so physics would
// not stop it, and would shove the truck aside instead).
class WayPoints : public blz::Behaviour {
 public:
  std::vector<blz::Ref<blz::SceneObject>> wayPoints;
  float Stop = 1;
  float rotationSpeed = 0;
  int speed = 10;              // metres per second
  std::string giveWayTo;       // a tag; empty: it walks on whatever stands in its way
  float giveWayMetres = 2;     // ahead of its own front
  float giveWayRadius = 0.5f;  // its own front, from its middle

  void onFirstFrame() override;
  void onFrame() override;
  int currentWayPoint() const { return wayPointIndex; }

 private:
  bool wayBlocked() const;
  bool anythingToGiveWayToNear(blz::PhysicsWorld& physics, const glm::vec3& front,
                               const glm::vec3& ahead) const;

  blz::Ref<blz::SceneObject> thisTransform;
  int wayPointIndex = 0;
};

}  // namespace game
