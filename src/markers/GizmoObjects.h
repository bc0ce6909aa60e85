#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

namespace blz {
class MarkerCanvas;
}

namespace game {

// A coloured marker for whoever edits the scene: a half-unit ray along the object's forward
// and a solid cube or sphere in its pose, scaled by `GSize` twice over (a GSize of 2 gives a
// 4-unit cube). Drawn only in the debug view (F4), never in the game.
class GizmoObjects : public blz::Behaviour {
 public:
  enum class Shape { Cube = 0, Sphare = 1 };

  blz::Color GColor{1, 1, 1, 1};
  float GSize = 1;
  Shape shape = Shape::Cube;

  void drawMarkers(blz::MarkerCanvas& canvas) const;
};

}  // namespace game
