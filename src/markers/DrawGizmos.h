#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

namespace blz {
class MarkerCanvas;
}

namespace game {

// A solid sphere of `Radius` at its object's position, in the debug view (F4) only.
class DrawGizmos : public blz::Behaviour {
 public:
  blz::Color Clr{1, 1, 0, 1};
  float Radius = 0.5f;

  void drawMarkers(blz::MarkerCanvas& canvas) const;
};

}  // namespace game
