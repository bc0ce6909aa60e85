#include "tutorial/MiniMap.h"

#include <glm/gtc/quaternion.hpp>

#include "gameplay/gameManager.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/RectLayout.h"

namespace game {

void MiniMap::onLateFrame() {
  gameManager* manager = gameManager::instance.get().get();
  blz::SceneObject* truck = manager ? manager->Player.get() : nullptr;
  if (!truck || !marker) return;
  const glm::vec3 at = truck->position();
  if (auto* rect = marker->component<blz::RectLayout>())
    rect->anchoredPosition = {(at.x - originX) * pixelsPerMetre, (at.z - originZ) * pixelsPerMetre};
  // Forward is -z, the map's up; a positive turn about the screen's z axis is anticlockwise,
  // as a positive heading turns the truck seen from above.
  const float turn = truck->eulerAngles().y + markerTurn;
  marker->setLocalRotation(glm::angleAxis(glm::radians(turn), glm::vec3(0, 0, 1)));
}

}  // namespace game
