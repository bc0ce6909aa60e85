#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace blz {
class SceneObject;
}

namespace game {

// Turns its object, every physics step and more slowly than AILookUpdated, to face the
// nearest object of its tags at any distance, keeping that target until it is destroyed.
class AILook : public blz::Behaviour {
 public:
  static constexpr float kTurnRate = 6;            // share of the turn per second
  static constexpr float kUnlimited = 2147483648;  // 2^31 metres

  std::vector<std::string> TargetTag{"Face"};
  blz::Ref<blz::SceneObject> target;

  void onPhysicsStep() override;
};

}  // namespace game
