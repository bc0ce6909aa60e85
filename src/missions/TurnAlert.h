#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace blz {
class SceneObject;
}

namespace game {

// Holds the object that carries a turn warning; no behaviour of its own.
class TurnAlert : public blz::Behaviour {
 public:
  blz::Ref<blz::SceneObject> TurnCarrier;
};

}  // namespace game
