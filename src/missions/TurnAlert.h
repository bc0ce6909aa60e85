#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace blz {
class SceneObject;
}

namespace game {

// The board before a junction where the way turns. A truck that comes up to it faster than a
// fire truck can turn there (`slowKmh`) is told once, by `Notice` on the HUD, to slow down:
// within `warnWithin` metres of the board, with the board ahead and coming up the way the board
// faces (the way in to the turn).
class TurnAlert : public blz::Behaviour {
 public:
  blz::Ref<blz::SceneObject> TurnCarrier;  // the board itself
  blz::Ref<blz::SceneObject> Notice;       // hides itself again after a moment
  float slowKmh = 22;
  float warnWithin = 30;

  void onEnable() override { warned_ = false; }
  void onFrame() override;

 private:
  bool tooFastTowardsMe(blz::SceneObject& truck) const;

  bool warned_ = false;
};

}  // namespace game
