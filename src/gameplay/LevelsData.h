#pragma once

#include "gameplay/Trucks.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace game {

// One level's settings, authored in the gameplay scene.
struct LevelsData {
  bool IfLevelConsistTime = false;  // the level runs against a clock
  float LevelsTime = 0;             // the clock's starting value, seconds
  // Filled at the first frame from the level and spawn containers.
  blz::Ref<blz::SceneObject> Levels;
  blz::Ref<blz::SceneObject> LevelsPosition;
  Trucks trucks = Trucks::Yellow_Truck;
  float MinimumAngle = 0;  // the water cannon's yaw range, degrees
  float MaximumAngle = 0;
};

}  // namespace game
