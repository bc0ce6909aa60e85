#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace blz {
class SceneObject;
}

namespace game {

// Moves its object round a route of waypoints for ever, without the navigation mesh: it faces
// the current waypoint, walks straight at it and heads for the next once closer than `Stop`.
class WayPoints : public blz::Behaviour {
 public:
  std::vector<blz::Ref<blz::SceneObject>> wayPoints;
  float Stop = 1;
  float rotationSpeed = 0;
  int speed = 10;  // metres per second

  void onFirstFrame() override;
  void onFrame() override;
  int currentWayPoint() const { return wayPointIndex; }

 private:
  blz::Ref<blz::SceneObject> thisTransform;
  int wayPointIndex = 0;
};

}  // namespace game
