#pragma once

#include <algorithm>
#include <cmath>

#include "platform/core/Math.h"

namespace game {

// Back and forth between 0 and `length`: 0 at t = 0, `length` at t = length, 0 again at 2 length.
inline float pingPong(float t, float length) {
  if (length <= 0) return 0;
  const float phase = std::fmod(std::abs(t), 2 * length);
  return phase <= length ? phase : 2 * length - phase;
}

// From a towards b with 3t² - 2t³ of t clamped to [0, 1].
inline float smoothStep(float a, float b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return a + (b - a) * (t * t * (3 - 2 * t));
}

// Straight-line colour blend, t clamped to [0, 1].
inline blz::Color lerpColor(const blz::Color& a, const blz::Color& b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

}  // namespace game
