#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/RunStatic.h"

namespace blz {
class SceneObject;
}

namespace game {

// The direction arrow over the truck: every frame it turns its forward axis to the current
// target, and when the target is missing it asks the task chain for the next destination.
//
// A far target lies near the horizon, where a flat arrow seen from the chase view would show
// only its edge: the arrow keeps its tip at least `tilt` degrees down and turns its face about
// its own axis towards the camera that draws it.
//
// Within `hideWithin` metres of the target (0: never) the arrow's pieces are hidden, so the
// arrow over the cab no longer stands in front of the zone it points at.
class ArrowFocus : public blz::Behaviour {
 public:
  static inline blz::RunStatic<blz::Ref<ArrowFocus>> instance;

  blz::Ref<blz::SceneObject> target;
  // The first target of each level, by level index.
  std::vector<blz::Ref<blz::SceneObject>> Incident;
  float tilt = 25;       // degrees
  float hideWithin = 0;  // metres over the ground

  void onFirstFrame() override;
  void onFrame() override;

  // The task chain's answer when the arrow has no target (see TaskComplete::Destination).
  void SetTarget(blz::Ref<blz::SceneObject> marker);

 private:
  void pointAt(const glm::vec3& goal);
  void showPieces(bool shown);
};

}  // namespace game
