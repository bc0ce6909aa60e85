#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

namespace blz {

// Directional: the sun, shining along its object's forward; the first active one replaces the
// scene settings' sun. Point: light from its object's position fading to nothing at `range`
// (fire glow, flashing lights); the few nearest the camera are used.
enum class LightKind { Directional, Point };

class Light : public Behaviour {
 public:
  LightKind kind = LightKind::Point;
  Color color{1, 1, 1, 1};
  float intensity = 1;
  float range = 10;  // point lights, world units
};

}  // namespace blz
