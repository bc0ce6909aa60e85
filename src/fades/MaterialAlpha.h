#pragma once

#include "platform/core/Behaviour.h"

#include "platform/core/Ref.h"

namespace blz {
class MeshRenderer;
}

namespace game {

// Ties a model's transparency to the game clock: clear at the start of the run, opaque from
// 2 s on (a ghostly drone materialising as a level begins).
class MaterialAlpha : public blz::Behaviour {
 public:
  float fadetime = 0;

  void onFirstFrame() override;
  void onFrame() override;

 private:
  blz::Ref<blz::MeshRenderer> enemyAlpha;  // the model's first part
};

}  // namespace game
