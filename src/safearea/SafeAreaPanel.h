#pragma once

#include <glm/vec4.hpp>

#include "platform/core/Behaviour.h"

namespace game {

// On a full-screen panel directly under a canvas, or on the canvas itself: keeps the panel's
// rectangle (or the canvas's content area) on the safe area that the canvas's
// SafeAreaDetection found (or the device reports), so that buttons and counters never sit
// under a notch or in a rounded corner. Backgrounds that should reach the screen's edges stay
// outside it.
class SafeAreaPanel : public blz::Behaviour {
 public:
  void onFirstFrame() override;
  void onLateFrame() override;

 private:
  void fit();

  glm::vec4 fitted_{-1};
};

}  // namespace game
