#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace blz {
class MeshRenderer;
}

namespace game {

// Scrolls its model's main texture sideways by 0.00025 every physics step (0.0125 of the
// texture a second): running water, a moving road surface.
class OffsetMaterial : public blz::Behaviour {
 public:
  static constexpr float kStep = 0.00025f;

  void onFirstFrame() override;
  void onPhysicsStep() override;

  float offset() const { return ofset; }

 private:
  blz::Ref<blz::MeshRenderer> material;
  float ofset = 0;
};

}  // namespace game
