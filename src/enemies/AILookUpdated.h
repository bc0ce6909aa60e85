#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace blz {
class SceneObject;
}

namespace game {

// Turns its object, every frame, to face the nearest object of its tags within `Distance`,
// keeping that target until it is destroyed.
class AILookUpdated : public blz::Behaviour {
 public:
  static constexpr float kTurnRate = 20;  // share of the turn per second

  std::vector<std::string> TargetTag{"Face"};
  float Distance = 1000;
  blz::Ref<blz::SceneObject> target;

  void onFrame() override;
};

}  // namespace game
