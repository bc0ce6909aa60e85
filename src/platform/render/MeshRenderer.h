#pragma once

#include "platform/core/AssetLibrary.h"
#include "platform/core/Behaviour.h"
#include "platform/render/Material.h"
#include "platform/render/MeshModel.h"
#include "platform/render/PrimitiveShape.h"
#include "platform/render/RenderQuality.h"

namespace blz {

// Draws one mesh at its object's pose, sized by the object's scale: `model` when it names one of
// the content's meshes, else the primitive `mesh`. Renderers of the same mesh, texture and
// blend mode are drawn together in one instanced call.
class MeshRenderer : public Behaviour {
 public:
  PrimitiveShape mesh = PrimitiveShape::Box;
  AssetRef<MeshModel> model;
  Material material;
  // The lowest quality that draws this mesh: small touches are left to Medium and High.
  RenderQuality detail = RenderQuality::Low;
};

}  // namespace blz
