#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/RunStatic.h"

namespace blz {
class SceneObject;
}

namespace game {

// Holds the scene's three driving prompts; it has no behaviour of its own and `instance` is
// never set.
class Tutorial : public blz::Behaviour {
 public:
  static inline blz::RunStatic<blz::Ref<Tutorial>> instance;

  blz::Ref<blz::SceneObject> tapToRace;
  blz::Ref<blz::SceneObject> ReleaseToStop;
  blz::Ref<blz::SceneObject> HereYouGo;
};

}  // namespace game
