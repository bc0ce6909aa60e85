#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace blz {
class SceneObject;
}

namespace game {

// Marks a waypoint of a route: the next one, the route it belongs to and its place in it.
class Point : public blz::Behaviour {
 public:
  blz::Ref<blz::SceneObject> NextPoint;
  blz::Ref<blz::SceneObject> Parent;
  int MyIndex = 0;
};

}  // namespace game
