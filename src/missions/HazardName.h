#pragma once

#include <string>

#include "platform/core/Behaviour.h"

namespace blz {
class SceneObject;
}

namespace game {

// What a hazard is called where it costs the player a heart ("Hit the barrier  −1 ♥"). On the
// hazard's collider or one of its parents.
class HazardName : public blz::Behaviour {
 public:
  static constexpr const char* kUnnamed = "a hazard";

  std::string Name = kUnnamed;

  // The name on `hit` or the nearest of its parents; "a hazard" where none says.
  static std::string of(const blz::SceneObject& hit);
};

}  // namespace game
