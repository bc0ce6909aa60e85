#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

namespace blz {

// Directional: the sun, shining along its object's forward; the first active one replaces the
// scene settings' sun. Point: light from its object's position fading to nothing at `range`
// (fire glow, flashing lights); the few nearest the camera are used. Spot: a point light that
// shines only inside a cone along its object's forward (headlights); spots go before points.
enum class LightKind { Directional, Point, Spot };

class Light : public Behaviour {
 public:
  // The sun is weaker than this (its colour's brightness times intensity) at dusk or under
  // ground, where lights marked `onlyWhenDark` come on.
  static constexpr float kDarkSun = 0.45f;

  LightKind kind = LightKind::Point;
  Color color{1, 1, 1, 1};
  float intensity = 1;
  float range = 10;      // point lights and spots, world units
  float spotAngle = 60;  // spots: the cone's full width, degrees
  // Lit only where the sun is dark (see kDarkSun): headlights that daylight would wash out.
  bool onlyWhenDark = false;
};

}  // namespace blz
