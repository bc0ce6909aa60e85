/*
 * Checks how a held key's control grows over time, by stepping a ramp at a fixed rate and
 * comparing the last value returned.
 */
#include <gtest/gtest.h>

#include "platform/input/KeyRamp.h"

namespace {

// Holds `direction` for `seconds` in 1/50 s steps and gives the last control.
float held(blz::KeyRamp& ramp, float direction, float seconds) {
  float control = 0;
  // The small margin keeps float rounding from adding a step: 0.1 s gives exactly 5. The first
  // step returns the start value, so n steps show the ramp after n - 1 intervals.
  for (int step = 0; step * 0.02f < seconds - 1e-4f; ++step) control = ramp.step(direction, 0.02f);
  return control;
}

TEST(KeyRampTest, ClimbsFromItsStartToFullWhileHeldAndStartsAgainOnEachPress) {
  struct Case {
    const char* how;
    blz::KeyRamp ramp;
    float direction;
    float seconds;
    float control;
  };
  const Case cases[] = {
      {"straight, at the press", {0.5f, 1.5f, 1}, 1, 0.02f, 0.5f},
      {"straight, half way", {0.5f, 1.5f, 1}, 1, 0.77f, 0.75f},
      {"straight, held long", {0.5f, 1.5f, 1}, 1, 5, 1},
      {"gentle, a tap", {0, 0.4f, 0.4f}, -1, 0.1f, -0.1f},
      {"gentle, half way", {0, 0.4f, 0.4f}, -1, 0.22f, -0.35f},
      {"gentle, full in time", {0, 0.4f, 0.4f}, -1, 0.42f, -1},
      {"nothing held", {0.5f, 1.5f, 1}, 0, 1, 0},
      {"no ramp at all", {0.3f, 0, 1}, 1, 0.02f, 1},
  };
  // Each case is copied because stepping changes the ramp. The gentle values fit 0.4u + 0.6u² with
  // u = elapsed / 0.4: 11 steps give u = 0.5 and 0.35.
  for (Case c : cases) EXPECT_NEAR(held(c.ramp, c.direction, c.seconds), c.control, 0.01f) << c.how;

  blz::KeyRamp ramp{0.5f, 1.5f, 1};
  held(ramp, 1, 2);
  EXPECT_NEAR(ramp.step(-1, 0.02f), -0.5f, 1e-4f) << "the other way starts again";
  held(ramp, -1, 2);
  ramp.step(0, 0.02f);
  EXPECT_NEAR(ramp.step(-1, 0.02f), -0.5f, 1e-4f) << "let go and pressed again";
}

}  // namespace
