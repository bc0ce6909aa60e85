#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace blz {
class Animator;
class SceneObject;
}  // namespace blz

namespace game {

// The ladder's raise and lower buttons. Raise presses alternate between lifting the ladder
// and extending it.
class StairController : public blz::Behaviour {
 public:
  blz::Ref<blz::SceneObject> Stair;
  blz::Ref<blz::Animator> StairAnimator;
  bool SetHeight = false;

  void onFirstFrame() override;

  void StairUPControll();
  void StairDownControll();
};

}  // namespace game
