#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace blz {
class SceneObject;
}

namespace game {

// The dump yard at the end of a level: when the player's truck drives into it, the screen
// fades, the driven truck gives way to an animated one that drives into the yard, and the
// level completes 13 s later.
class DumpyardAnimationControl : public blz::Behaviour {
 public:
  static constexpr double kCompleteAfterSeconds = 13;

  blz::Ref<blz::SceneObject> OriginalTruck;
  blz::Ref<blz::SceneObject> Camera;
  blz::Ref<blz::SceneObject> AnimatedTruck;
  blz::Ref<blz::SceneObject> ControllerButtons;
  blz::Ref<blz::SceneObject> FadePanel;
  blz::Ref<blz::SceneObject> Hud;
  blz::Ref<blz::SceneObject> MapView;
  blz::Ref<blz::SceneObject> Stop;
  blz::Ref<blz::SceneObject> Particles;

  void onFirstFrame() override;
  void onCollisionEnter(const blz::Contact& contact) override;

  // Completes the level (the gameplay controller ignores it once the level is over).
  void wait();
};

}  // namespace game
