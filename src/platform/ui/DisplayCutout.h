#pragma once

#include <glm/vec4.hpp>

#include "platform/core/Screen.h"

namespace blz {

// The parts of a phone's screen the UI must keep clear: the camera notch and the rounded
// corners. A desktop window has none; the program can simulate a phone held in landscape
// (--safe-area, or the "engine.display.simulatePhone" setting): a notch in the middle of the
// left edge, rounded corners, and the home bar's strip along the bottom.
// An engine service; without it the whole screen is safe.
class DisplayCutout {
 public:
  static constexpr const char* kSettingKey = "engine.display.simulatePhone";

  bool simulated = false;

  // In pixels of `screen`, as fractions of its height so any window size agrees.
  float notchDepth(const Screen& screen) const { return simulated ? screen.height * 0.075f : 0; }
  float notchLength(const Screen& screen) const { return simulated ? screen.height * 0.42f : 0; }
  float cornerRadius(const Screen& screen) const { return simulated ? screen.height * 0.085f : 0; }
  // Where the UI may sit: x, y from the top-left, width, height, in pixels.
  glm::vec4 safeArea(const Screen& screen) const;
};

}  // namespace blz
