#pragma once

#include <glm/vec2.hpp>

#include "platform/core/Behaviour.h"

namespace game {

// On a button pinned to the top of the screen: moves it down below the ad banner while the
// banner is up, and back to its place when the banner goes, so the banner never hides it.
class BannerClearance : public blz::Behaviour {
 public:
  // Reference pixels left between the banner's edge and the button.
  float gap = 8;

  void onFirstFrame() override;
  void onLateFrame() override;

 private:
  glm::vec2 restPosition_{0};
};

}  // namespace game
