/*
 * Puts the marker types into the global type registry, pairing each field with the name that data
 * uses for it.
 */
#include "markers/register_markers.h"

#include "markers/DrawGizmos.h"
#include "markers/GizmoObjects.h"
#include "markers/MeshSize.h"
#include "markers/SeparatorAttribute.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/MeshRenderer.h"

namespace game {

void registerMarkersTypes() {
  auto& r = blz::TypeRegistry::global();
  using Shape = GizmoObjects::Shape;
  // GizmoObjects has a field of this type below. The strings are independent of the enumerators,
  // so renaming Sphare in the code must leave the text alone if existing data is to keep working.
  r.enumeration<Shape>("Shape", {{"Cube", Shape::Cube}, {"Sphare", Shape::Sphare}});
  r.record<SeparatorAttribute>("SeparatorAttribute").field("title", &SeparatorAttribute::title);
  r.component<GizmoObjects>("GizmoObjects")
      .field("GColor", &GizmoObjects::GColor)
      .field("GSize", &GizmoObjects::GSize)
      .field("shape", &GizmoObjects::shape);
  r.component<DrawGizmos>("DrawGizmos")
      .field("Clr", &DrawGizmos::Clr)
      .field("Radius", &DrawGizmos::Radius);
  r.component<MeshSize>("MeshSize").field("meshFilter", &MeshSize::meshFilter);
}

}  // namespace game
