#pragma once

#include "platform/core/SceneObject.h"

// Some panels and controls are hidden by scaling them to zero and shown by scaling them back
// to one, while they stay active.
namespace game::scalevisibility {

inline void show(blz::SceneObject& object) {
  object.setScaleInParent(glm::vec3(1));
}
inline void hide(blz::SceneObject& object) {
  object.setScaleInParent(glm::vec3(0));
}
inline bool hidden(const blz::SceneObject& object) {
  return object.scaleInParent() == glm::vec3(0);
}

}  // namespace game::scalevisibility
