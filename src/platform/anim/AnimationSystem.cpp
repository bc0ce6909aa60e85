/*
 * Keeps a list of animators and passes each one that is active the frame's time step, each call in
 * its own guardedCall.
 */
#include "platform/anim/AnimationSystem.h"

#include <algorithm>

#include "platform/anim/Animator.h"
#include "platform/core/CallbackGuard.h"
#include "platform/core/Engine.h"

namespace blz {

AnimationSystem& AnimationSystem::install(Engine& engine) {
  return engine.addSystem(std::make_unique<AnimationSystem>());
}

void AnimationSystem::frameUpdate(Engine& engine) {
  const float seconds = engine.time().delta();
  // A copy (into room kept from frame to frame): an IK pass may enable or disable animators.
  updating_ = animators_;
  // Each animator is checked as its turn comes, because one updated earlier in this loop may have
  // disabled it.
  for (const Ref<Animator>& animator : updating_)
    if (animator && animator->activeAndEnabled())
      guardedCall(*animator, "animation update", [&] { animator->update(seconds); });
  updating_.clear();
}

void AnimationSystem::attach(Animator& animator) {
  if (std::find(animators_.begin(), animators_.end(), &animator) == animators_.end())
    animators_.emplace_back(&animator);
}

void AnimationSystem::detach(Animator& animator) {
  // Empty refs are swept out along with the animator itself.
  std::erase_if(animators_, [&animator](const Ref<Animator>& a) { return !a || a == &animator; });
}

}  // namespace blz
