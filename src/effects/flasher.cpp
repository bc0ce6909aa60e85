/*
 * Turns the game clock into one value p between 0 and 1 and applies it to each supported component
 * found on its own object. A full cycle takes 2 / speed seconds, so speed 2 flashes once a second.
 */
#include "effects/flasher.h"

#include "fades/Tween.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

void flasher::onFrame() {
  const float p = pingPong(static_cast<float>(time().gameClock()) * speed, 1);
  blz::SceneObject& o = object();
  if (auto* image = o.component<blz::Image>()) image->color = lerpColor(col1, col2, p);
  if (auto* mesh = o.component<blz::MeshRenderer>())
    mesh->material.color = lerpColor(kMeshFrom, kMeshTo, p);
  // At p = 0.5 the light's intensity is 1 and the group's alpha 0.7.
  if (auto* light = o.component<blz::Light>()) light->intensity = 2 * p;
  if (auto* group = o.component<blz::CanvasGroup>()) group->alpha = 0.4f + 0.6f * p;
  if (auto* text = o.component<blz::Text>()) text->color = lerpColor(col1, col2, p);
}

}  // namespace game
