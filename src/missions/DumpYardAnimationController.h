#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace blz {
class SceneObject;
}

namespace game {

// A dump-yard gate that swaps the player's truck for an animated one, without ending the level.
class DumpYardAnimationController : public blz::Behaviour {
 public:
  blz::Ref<blz::SceneObject> OriginalTruck;
  blz::Ref<blz::SceneObject> Camera;
  blz::Ref<blz::SceneObject> AnimatedTruck;

  void onCollisionEnter(const blz::Contact& contact) override;
};

}  // namespace game
