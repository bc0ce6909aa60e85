#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/core/AssetLibrary.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/RunStatic.h"
#include "platform/core/Template.h"

namespace game {

// The scene's effect templates in one place: game code drops an effect with
// `EffectsContainer::instance->DroppedFx(...)` after checking that a container exists.
class EffectsContainer : public blz::Behaviour {
 public:
  static inline blz::RunStatic<blz::Ref<EffectsContainer>> instance;

  blz::AssetRef<blz::Template> DropedEffect;
  blz::AssetRef<blz::Template> ConfettiEffect;

  void onFirstFrame() override;
  // A copy of DropedEffect at that pose (nothing when the scene gives none).
  void DroppedFx(const glm::vec3& position, const glm::quat& rotation);
};

}  // namespace game
