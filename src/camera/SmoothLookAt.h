#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace blz {
class SceneObject;
}

namespace game {

// Turns its object smoothly towards a target: a cut-away view that keeps the burning site in
// the middle of the picture while it moves.
class SmoothLookAt : public blz::Behaviour {
 public:
  blz::Ref<blz::SceneObject> target;
  // The share of the way left that it turns each second (10 closes in at a glance; a pan the
  // player is to follow turns slower).
  float turnRate = 10;
  // Carried by the scenes; they take no part in the turning.
  float Distance = 1000;
  float timeAIattack = 0;

  void onFrame() override;
};

}  // namespace game
