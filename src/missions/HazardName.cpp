/*
 * Climbs from the hit object through its parents, so a collider's own name wins over a parent's.
 */
#include "missions/HazardName.h"

#include "platform/core/SceneObject.h"

namespace game {

std::string HazardName::of(const blz::SceneObject& hit) {
  for (const blz::SceneObject* o = &hit; o; o = o->parent())
    if (const auto* name = o->component<HazardName>()) return name->Name;
  return kUnnamed;
}

}  // namespace game
