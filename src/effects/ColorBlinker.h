#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace blz {
class MeshRenderer;
}

namespace game {

// Sweeps its model's colour back and forth between two colours, one sweep every
// `FadeDuration` seconds of the game clock (a beacon, a warning light).
class ColorBlinker : public blz::Behaviour {
 public:
  float FadeDuration = 1;
  blz::Color Color1{0.5f, 0.5f, 0.5f, 1};
  blz::Color Color2{1, 1, 1, 1};

  void onFirstFrame() override;
  void onFrame() override;

 private:
  blz::Color startColor;
  blz::Color endColor;
  double lastColorChangeTime = 0;
  blz::Ref<blz::MeshRenderer> material;  // the renderer whose own material is swept
};

}  // namespace game
