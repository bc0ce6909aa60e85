#pragma once

#include <vector>

#include "fades/FadeEnums.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace blz {
class MeshRenderer;
struct Material;
}  // namespace blz

namespace game {

// One extra renderer SetAlpha fades, anywhere in the scene, with the materials of its model.
struct CustomMeshes {
  blz::Ref<blz::MeshRenderer> CustomMesh;
  std::vector<blz::Material*> CustomMeshMaterials;
};

// Fades a model in or out at 0.2 a second (5 s for a full fade, on the scaled clock) by the
// alpha of the colour it writes into its parts' materials. The materials must blend by alpha
// for the fade to show.
class SetAlpha : public blz::Behaviour {
 public:
  FadeType fadeType = FadeType::FadeIn;
  SkinType skinType = SkinType::MeshRenderer;
  ExtraMeshes extraMeshes = ExtraMeshes::NotUseable;
  std::vector<blz::Ref<blz::MeshRenderer>> SkinMeshColor;
  std::vector<blz::Ref<blz::MeshRenderer>> MeshRendererColor;
  std::vector<CustomMeshes> customMeshes;
  blz::Color Color_RunTime{1, 1, 1, 0};
  float Offset = 0;

  static constexpr float kRate = 0.2f;

  void onFirstFrame() override;
  void onFrame() override;

 private:
  void advance(float dt);
};

}  // namespace game
