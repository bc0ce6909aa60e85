#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace game {

// The switch of the scene that holds the game: until the first-run demo has been completed
// once ("Demo" = 1) it starts the demo instead of the actual game. It switches as the scene is
// created, so the root it turns on is there for the scene-loaded notifications (the music
// object hands its track to the game's controller) and has its first frame with the scene's.
class StartOfTheGame : public blz::Behaviour {
 public:
  blz::Ref<blz::SceneObject> ActualGame;
  blz::Ref<blz::SceneObject> DemoGame;

  void onCreate() override;
};

}  // namespace game
