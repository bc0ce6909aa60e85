#pragma once

#include <glm/vec4.hpp>

#include "platform/core/Behaviour.h"

namespace game {

// On a canvas: finds, every frame, the part of the screen that no notch or rounded corner
// covers, in pixels (x, y from the top-left, width, height), and logs it when it changes. The
// SafeAreaPanels under the canvas fit themselves to it.
class SafeAreaDetection : public blz::Behaviour {
 public:
  void onFirstFrame() override;
  void onLateFrame() override;

  const glm::vec4& safeArea() const { return safeArea_; }
  // What the device reports now: the whole screen unless it has a cutout.
  static glm::vec4 currentSafeArea(const blz::Engine& engine);

 private:
  void refresh();

  glm::vec4 safeArea_{0};
  bool known_ = false;
};

}  // namespace game
