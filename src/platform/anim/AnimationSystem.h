#pragma once

#include <memory>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Ref.h"

namespace blz {

class Animator;
class Engine;

// Updates every enabled Animator on an active object once a frame, in the order they were
// enabled, by the frame's scaled time (step 8b): a paused game holds its animations.
//
//   blz::AnimationSystem::install(engine);
class AnimationSystem : public EngineSystem {
 public:
  static AnimationSystem& install(Engine& engine);

  void frameUpdate(Engine& engine) override;

  // Internal to Animator.
  void attach(Animator& animator);
  void detach(Animator& animator);

 private:
  std::vector<Ref<Animator>> animators_;
  std::vector<Ref<Animator>> updating_;  // frameUpdate's copy of animators_
};

}  // namespace blz
