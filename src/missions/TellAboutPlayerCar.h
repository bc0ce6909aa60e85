#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace blz {
class SceneObject;
}

namespace game {

// Tells the gameplay controller which truck the player drives and has it placed at the
// level's start.
class TellAboutPlayerCar : public blz::Behaviour {
 public:
  blz::Ref<blz::SceneObject> Player;

  void onFirstFrame() override;
};

}  // namespace game
