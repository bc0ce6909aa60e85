/*
 * Sweeps the first model part's material colour from startColor to endColor by elapsed game time,
 * then swaps the two and restarts.
 */
#include "effects/ColorBlinker.h"

#include <algorithm>

#include "fades/Tween.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ModelMaterials.h"

namespace game {

void ColorBlinker::onFirstFrame() {
  const auto parts = blz::modelParts(object());
  if (!parts.empty()) material = blz::Ref<blz::MeshRenderer>(parts.front());
  startColor = Color1;
  endColor = Color2;
}

void ColorBlinker::onFrame() {
  const double clock = time().gameClock();
  // With FadeDuration 2 and 0.5 s since the last swap, t is 0.25. A duration of zero or less gives
  // 1 without dividing, so the colours swap every frame.
  const float t =
      FadeDuration > 0
          ? std::clamp(static_cast<float>((clock - lastColorChangeTime) / FadeDuration), 0.0f, 1.0f)
          : 1.0f;
  if (material) material->material.color = lerpColor(startColor, endColor, t);
  if (t >= 1) {
    lastColorChangeTime = clock;
    std::swap(startColor, endColor);
  }
}

}  // namespace game
