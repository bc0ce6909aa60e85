/*
 * Draws a wire box around the mesh that meshFilter refers to, or nothing when there is none. The
 * box follows the object's position, rotation and world scale.
 */
#include "presentation/MeshSize.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/SceneObject.h"
#include "platform/render/MarkerCanvas.h"
#include "platform/render/MeshRenderer.h"

namespace game {
namespace {

constexpr blz::Color kOutline{0.85f, 0.35f, 1, 0.9f};

// The box each primitive fills at scale 1 (see PrimitiveShape).
glm::vec3 unitExtent(blz::PrimitiveShape shape) {
  switch (shape) {
    case blz::PrimitiveShape::Capsule:
      return {1, 2, 1};
    case blz::PrimitiveShape::Plane:
      return {1, 0, 1};
    case blz::PrimitiveShape::Quad:
      return {1, 1, 0};
    case blz::PrimitiveShape::Box:
    case blz::PrimitiveShape::Sphere:
    case blz::PrimitiveShape::Cylinder:
      break;
  }
  return glm::vec3(1);
}

}  // namespace

void MeshSize::drawMarkers(blz::MarkerCanvas& canvas) const {
  const blz::MeshRenderer* mesh = meshFilter.get();
  if (!mesh) return;
  const blz::SceneObject& o = mesh->object();
  // The pose leaves scale out, so that it enters once, together with the primitive's extent: a
  // Capsule at world scale (2, 1, 2) gives (2, 2, 2).
  const glm::mat4 pose = glm::translate(glm::mat4(1), o.position()) * glm::mat4_cast(o.rotation());
  canvas.wireBox(glm::scale(pose, o.worldScale() * unitExtent(mesh->mesh)), kOutline, 0.03f);
}

}  // namespace game
