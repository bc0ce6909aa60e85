#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace blz {
class SceneObject;
}

namespace game {

// Beside the hit points of one part of an enemy (a flare-up's flames): when that part dies,
// the whole enemy object goes with it, as long after as the part itself.
class DefeatRemovesEnemy : public blz::Behaviour {
 public:
  static constexpr double kRemoveAfterSeconds = 3;

  // The enemy as a whole; empty: the object's root.
  blz::Ref<blz::SceneObject> Enemy;

  void OnDead();

 private:
  bool scheduled_ = false;
};

}  // namespace game
