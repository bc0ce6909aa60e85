#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace blz {
class SceneObject;
}

namespace game {

// Puts an object back at a start marker when a scene control asks (a barrier knocked or
// dragged out of place goes back to the kerb).
class CustomInputForATV : public blz::Behaviour {
 public:
  blz::Ref<blz::SceneObject> StartPosition;

  // Moves `target` to the marker's position; its rotation and motion are left alone.
  void OnReposition(blz::SceneObject& target);
};

}  // namespace game
