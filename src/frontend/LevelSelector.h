#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace game {

// Switches on one of its candidates, chosen at random, on its first frame.
class LevelSelector : public blz::Behaviour {
 public:
  std::vector<blz::Ref<blz::SceneObject>> Levels;

  void onFirstFrame() override;
};

}  // namespace game
