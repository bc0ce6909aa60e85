#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/Material.h"

namespace blz {
class MeshRenderer;
}

namespace game {

// Dresses a character in one of its clothing materials, chosen at random on its first frame.
// `Garments` are the renderers of the clothes (a composed body has several parts); without
// them the object's own renderer is dressed.
class EnemyCloth : public blz::Behaviour {
 public:
  std::vector<blz::Material> clothMaterials;
  std::vector<blz::Ref<blz::MeshRenderer>> Garments;

  void onFirstFrame() override;
};

}  // namespace game
