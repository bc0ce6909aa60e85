#include "fades/SetAlpha.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ModelMaterials.h"

namespace game {
namespace {

// Every mesh renderer of the model's parts, in hierarchy order. For the usual model (one
// renderer on each direct child and none elsewhere) that is the i-th child's renderer as entry
// i; other shapes of model still get every part faded rather than a list out of step.
std::vector<blz::Ref<blz::MeshRenderer>> partsOf(const blz::SceneObject& model) {
  std::vector<blz::Ref<blz::MeshRenderer>> out;
  for (auto* renderer : model.findAllInSubtree<blz::MeshRenderer>()) out.emplace_back(renderer);
  return out;
}

}  // namespace

void SetAlpha::onFirstFrame() {
  if (skinType == SkinType::SkinMeshRenderer) SkinMeshColor = partsOf(object());
  if (skinType == SkinType::MeshRenderer) MeshRendererColor = partsOf(object());
  if (extraMeshes != ExtraMeshes::HaveExtraMeshes) return;
  for (CustomMeshes& extra : customMeshes)
    if (extra.CustomMesh)
      extra.CustomMeshMaterials = blz::modelMaterials(extra.CustomMesh->object());
}

void SetAlpha::advance(float dt) {
  if (fadeType == FadeType::FadeIn && Offset < 1) Offset += dt * kRate;
  if (fadeType == FadeType::FadeOut && Offset > 0) Offset -= dt * kRate;
}

void SetAlpha::onFrame() {
  advance(time().delta());
  Color_RunTime.a = Offset;
  const auto& parts = skinType == SkinType::SkinMeshRenderer ? SkinMeshColor : MeshRendererColor;
  for (const auto& part : parts)
    if (part) part->material.color = Color_RunTime;
  if (extraMeshes != ExtraMeshes::HaveExtraMeshes) return;
  for (CustomMeshes& extra : customMeshes) {
    if (!extra.CustomMesh) continue;
    extra.CustomMeshMaterials = blz::modelMaterials(extra.CustomMesh->object());
    for (blz::Material* material : extra.CustomMeshMaterials) material->color = Color_RunTime;
  }
}

}  // namespace game
