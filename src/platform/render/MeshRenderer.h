#pragma once

#include "platform/core/Behaviour.h"
#include "platform/render/Material.h"
#include "platform/render/PrimitiveShape.h"

namespace blz {

// Draws one primitive mesh at its object's pose, sized by the object's scale. Renderers of the
// same shape, texture and blend mode are drawn together in one instanced call.
class MeshRenderer : public Behaviour {
 public:
  PrimitiveShape mesh = PrimitiveShape::Box;
  Material material;
};

}  // namespace blz
