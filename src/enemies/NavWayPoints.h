#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace blz {
class NavAgent;
class SceneObject;
}  // namespace blz

namespace game {

// Walks its navigation agent along a route once, waypoint by waypoint, and stays at the last.
class NavWayPoints : public blz::Behaviour {
 public:
  static constexpr float kArrivalDistance = 5;

  std::vector<blz::Ref<blz::SceneObject>> wayPoints;
  float Stop = 0, Range = 0, rotationSpeed = 0;
  int wayPointIndex = 0;
  bool IsReach = false;

  void onFirstFrame() override;
  void onFrame() override;

 private:
  blz::Ref<blz::SceneObject> thisTransform;
  blz::Ref<blz::NavAgent> NavAgent;
};

}  // namespace game
