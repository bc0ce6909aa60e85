#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace blz {
class MeshRenderer;
}

namespace game {

// Holds a reference to a mesh for the scene's tooling; it does nothing in the game.
class MeshSize : public blz::Behaviour {
 public:
  blz::Ref<blz::MeshRenderer> meshFilter;
};

}  // namespace game
