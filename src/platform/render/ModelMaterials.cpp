/*
 * Lists the mesh renderers of a model's parts and, through the same walk, pointers to their
 * materials, so index i means the same part in both.
 */
#include "platform/render/ModelMaterials.h"

#include "platform/core/SceneObject.h"
#include "platform/render/MeshRenderer.h"

namespace blz {

std::vector<MeshRenderer*> modelParts(const SceneObject& model) {
  std::vector<MeshRenderer*> out;
  for (MeshRenderer* renderer : model.findAllInSubtree<MeshRenderer>(true)) {
    // The model's own renderer is kept even while the model is inactive.
    if (&renderer->object() != &model && !renderer->object().activeInScene()) continue;
    out.push_back(renderer);
  }
  return out;
}

std::vector<Material*> modelMaterials(const SceneObject& model) {
  std::vector<Material*> out;
  for (MeshRenderer* renderer : modelParts(model)) out.push_back(&renderer->material);
  return out;
}

}  // namespace blz
