/*
 * Draws a sphere marker from the object's position alone, ignoring its rotation and scale.
 */
#include "markers/DrawGizmos.h"

#include "platform/core/SceneObject.h"
#include "platform/render/MarkerCanvas.h"

namespace game {

void DrawGizmos::drawMarkers(blz::MarkerCanvas& canvas) const {
  canvas.solidSphere(object().position(), Radius, Clr);
}

}  // namespace game
