#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace game {

// The switch of the scene that holds the game: until the first-run demo has been completed
// once ("Demo" = 1) it starts the demo instead of the actual game.
class StartOfTheGame : public blz::Behaviour {
 public:
  blz::Ref<blz::SceneObject> ActualGame;
  blz::Ref<blz::SceneObject> DemoGame;

  void onFirstFrame() override;
};

}  // namespace game
