#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/RunStatic.h"

namespace blz {
class SceneObject;
}

namespace game {

// The direction arrow over the truck: every frame it turns its forward axis to the current
// target, and when the target is missing it asks the task chain for the next destination.
class ArrowFocus : public blz::Behaviour {
 public:
  static inline blz::RunStatic<blz::Ref<ArrowFocus>> instance;

  blz::Ref<blz::SceneObject> target;
  // The first target of each level, by level index.
  std::vector<blz::Ref<blz::SceneObject>> Incident;

  void onFirstFrame() override;
  void onFrame() override;

  // The task chain's answer when the arrow has no target (see TaskComplete::Destination).
  void SetTarget(blz::Ref<blz::SceneObject> marker);
};

}  // namespace game
