#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

namespace game {

// Flashes whatever its object carries, every frame, by a ping-pong of the game clock: a UI
// image and a text between `col1` and `col2`, a mesh between red and yellow, a light's
// intensity from 0 to 2 and a UI group's alpha from 0.4 to 1 (roof beacons, "HURRY!" texts).
class flasher : public blz::Behaviour {
 public:
  float speed = 1;
  blz::Color col1{1, 1, 1, 1};
  blz::Color col2{1, 0, 0, 1};

  static constexpr blz::Color kMeshFrom{1, 0, 0, 1};
  static constexpr blz::Color kMeshTo{1, 235.0f / 255.0f, 4.0f / 255.0f, 1};

  void onFrame() override;
};

}  // namespace game
