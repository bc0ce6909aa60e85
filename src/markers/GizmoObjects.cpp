#include "markers/GizmoObjects.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/SceneObject.h"
#include "platform/render/MarkerCanvas.h"

namespace game {

void GizmoObjects::drawMarkers(blz::MarkerCanvas& canvas) const {
  const blz::SceneObject& o = object();
  canvas.line(o.position(), o.position() + o.forward() * 0.5f, GColor, 0.03f);
  // The drawing space is already scaled by GSize, and the shape is GSize across in it.
  const glm::mat4 space = glm::scale(
      glm::translate(glm::mat4(1), o.position()) * glm::mat4_cast(o.rotation()), glm::vec3(GSize));
  if (shape == Shape::Cube)
    canvas.solid(blz::PrimitiveShape::Box, glm::scale(space, glm::vec3(GSize)), GColor);
  if (shape == Shape::Sphare)
    canvas.solid(blz::PrimitiveShape::Sphere, glm::scale(space, glm::vec3(2 * GSize)), GColor);
}

}  // namespace game
