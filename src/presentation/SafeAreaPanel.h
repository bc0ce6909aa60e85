#pragma once

#include <glm/vec4.hpp>

#include "platform/core/Behaviour.h"

namespace game {

// On a full-screen panel directly under a canvas: keeps its rectangle on the safe area that
// the canvas's SafeAreaDetection found (or the device reports), so that buttons and counters
// never sit under a notch or in a rounded corner.
class SafeAreaPanel : public blz::Behaviour {
 public:
  void onFirstFrame() override;
  void onLateFrame() override;

 private:
  void fit();

  glm::vec4 fitted_{-1};
};

}  // namespace game
