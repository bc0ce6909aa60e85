#pragma once

#include <vector>

namespace blz {

class MeshRenderer;
class SceneObject;
struct Material;

// The materials of a model composed of parts: the mesh renderer of `model` itself first, then
// those of its active descendants in hierarchy order. Number i is part i's own copy, so
// changing it recolours that part of this model only.
std::vector<Material*> modelMaterials(const SceneObject& model);
// The parts' renderers in the same order, for holding by handle.
std::vector<MeshRenderer*> modelParts(const SceneObject& model);

}  // namespace blz
