#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace blz {
class SceneObject;
}

namespace game {

// The level's map panel, north up: it moves the truck's marker to where the level's truck is
// and turns it with the truck's heading, every frame. The map's picture (roads from the city's
// road network, the station, the incidents' marks) is the scene's; a world point (x, z) lies
// (x - originX, z - originZ) × pixelsPerMetre from the panel's top-left corner.
class MiniMap : public blz::Behaviour {
 public:
  blz::Ref<blz::SceneObject> marker;  // a UI element anchored at the panel's top-left corner
  float originX = -200;
  float originZ = -200;
  float pixelsPerMetre = 0.5f;
  // How far the marker's picture is turned to point north at heading 0, in degrees
  // anticlockwise: the UI's Arrow shape points right (east), so a quarter turn.
  float markerTurn = 90;

  void onLateFrame() override;
};

}  // namespace game
