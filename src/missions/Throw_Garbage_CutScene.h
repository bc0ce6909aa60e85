#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace blz {
class SceneObject;
}

namespace game {

// A bag of garbage thrown out in a cut scene: it appears after `delay` seconds, falls free of
// whatever held it, and is cleared away `delay` + 10 s later.
class Throw_Garbage_CutScene : public blz::Behaviour {
 public:
  static constexpr double kLingerSeconds = 10;

  blz::Ref<blz::SceneObject> Garbage;
  float delay = 0;

  void onFirstFrame() override;
  blz::Routine Garbage_Throw();
};

}  // namespace game
