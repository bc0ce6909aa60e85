/*
 * Outlines the box of the mesh that meshFilter refers to, posed by that mesh's own object, and
 * draws nothing without one.
 */
#include "markers/MeshSize.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/SceneObject.h"
#include "platform/render/MarkerCanvas.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PrimitiveMeshes.h"

namespace game {
namespace {

constexpr blz::Color kOutline{0.85f, 0.35f, 1, 0.9f};

}  // namespace

void MeshSize::drawMarkers(blz::MarkerCanvas& canvas) const {
  const blz::MeshRenderer* mesh = meshFilter.get();
  if (!mesh) return;
  const blz::SceneObject& o = mesh->object();
  const glm::mat4 pose = glm::translate(glm::mat4(1), o.position()) * glm::mat4_cast(o.rotation());
  // A model brings its own extent, otherwise the primitive's is used. An extent of 2 at world
  // scale 3 stretches the box to 6.
  const glm::vec3 extent =
      mesh->model ? mesh->model->extent : blz::PrimitiveMeshes::extent(mesh->mesh);
  canvas.wireBox(glm::scale(pose, o.worldScale() * extent), kOutline, 0.03f);
}

}  // namespace game
