#pragma once

#include <glm/vec2.hpp>

#include "platform/core/Behaviour.h"

namespace game {

// On an element pinned to the top of the screen: moves it down below the ad banner while the
// banner is up, and back to its place when the banner goes, so the banner never hides it.
class BannerClearance : public blz::Behaviour {
 public:
  // Reference pixels left between the banner's edge and the element.
  float gap = 8;
  // Moves the element down by the banner's height and the gap wherever it stands, rather than
  // only as far as the banner's edge: for one below a bar that steps down, so it stays clear
  // of that bar as well.
  bool stepWholeBanner = false;

  void onFirstFrame() override;
  void onLateFrame() override;

 private:
  glm::vec2 restPosition_{0};
};

}  // namespace game
