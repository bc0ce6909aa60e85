#include "tutorial/MiniMap.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "gameplay/gameManager.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/RectLayout.h"

namespace game {

namespace {

constexpr float kRoadMargin = 2;  // roads stop short of the panel's rounded edge

blz::RectLayout* rectOf(blz::SceneObject& object) {
  return object.component<blz::RectLayout>();
}

// The centre of a rectangle anchored at its parent's top-left corner.
glm::vec2 centreOf(const blz::RectLayout& rect) {
  return rect.pivotOffset + (glm::vec2(0.5f) - rect.pivot) * rect.size;
}

void placeCentre(blz::RectLayout& rect, glm::vec2 centre, glm::vec2 size) {
  rect.size = size;
  rect.pivotOffset = centre - (glm::vec2(0.5f) - rect.pivot) * size;
}

// A turn about the screen's z axis that points the UI's Arrow shape (tip to the right) along
// `direction` (y down); positive turns are anticlockwise.
glm::quat pointing(glm::vec2 direction) {
  return glm::angleAxis(std::atan2(-direction.y, direction.x), glm::vec3(0, 0, 1));
}

}  // namespace

MiniMap::Piece MiniMap::pieceOf(const blz::Ref<blz::SceneObject>& object) {
  Piece piece;
  piece.object = object;
  if (!object) return piece;
  if (auto* rect = rectOf(*object)) {
    piece.laidAt = centreOf(*rect);
    piece.size = rect->size;
  }
  piece.pointer = object->findChild("Pointer");
  return piece;
}

void MiniMap::onFirstFrame() {
  for (const auto& road : roads) roads_.push_back(pieceOf(road));
  for (const auto& mark : marks) marks_.push_back(pieceOf(mark));
}

void MiniMap::onLateFrame() {
  gameManager* manager = gameManager::instance.get().get();
  blz::SceneObject* truck = manager ? manager->Player.get() : nullptr;
  const blz::RectLayout* panelRect = rectOf(object());
  if (!truck || !marker || !panelRect) return;
  const glm::vec2 panel = panelRect->size;
  const glm::vec3 at = truck->position();
  const glm::vec2 truckOnMap =
      (glm::vec2(at.x, at.z) - glm::vec2(originX, originZ)) * pixelsPerMetre;
  const glm::vec2 shift = panel * 0.5f - truckOnMap;
  for (const Piece& road : roads_) placeRoad(road, shift, panel);
  for (const Piece& mark : marks_) placeMark(mark, shift, panel);

  if (auto* rect = rectOf(*marker)) placeCentre(*rect, panel * 0.5f, rect->size);
  // Forward is -z, the map's up; a positive turn about the screen's z axis is anticlockwise,
  // as a positive heading turns the truck seen from above.
  const float turn = truck->angles().y + markerTurn;
  marker->setLocalRotation(glm::angleAxis(glm::radians(turn), glm::vec3(0, 0, 1)));
}

void MiniMap::placeRoad(const Piece& road, glm::vec2 shift, glm::vec2 panel) const {
  blz::RectLayout* rect = road.object ? rectOf(*road.object) : nullptr;
  if (!rect) return;
  const glm::vec2 centre = road.laidAt + shift;
  const glm::vec2 low = glm::max(centre - road.size * 0.5f, glm::vec2(kRoadMargin));
  const glm::vec2 high = glm::min(centre + road.size * 0.5f, panel - kRoadMargin);
  const bool shown = low.x < high.x && low.y < high.y;
  road.object->setScaleInParent(glm::vec3(shown ? 1.0f : 0.0f));
  if (shown) placeCentre(*rect, (low + high) * 0.5f, high - low);
}

void MiniMap::placeMark(const Piece& mark, glm::vec2 shift, glm::vec2 panel) const {
  blz::RectLayout* rect = mark.object ? rectOf(*mark.object) : nullptr;
  if (!rect) return;
  const glm::vec2 middle = panel * 0.5f;
  const glm::vec2 reach = glm::max(middle - edgeInset, glm::vec2(0));
  const glm::vec2 away = mark.laidAt + shift - middle;
  // How far along the way from the middle the mark can go and stay inside the edge.
  const float fits = std::min(away.x != 0 ? reach.x / std::abs(away.x) : 1e9f,
                              away.y != 0 ? reach.y / std::abs(away.y) : 1e9f);
  const bool beyond = fits < 1;
  placeCentre(*rect, middle + away * std::min(fits, 1.0f), rect->size);
  if (!mark.pointer) return;
  mark.pointer->setScaleInParent(glm::vec3(beyond ? 1.0f : 0.0f));
  if (!beyond) return;
  const glm::vec2 direction = glm::normalize(away);
  if (auto* pointerRect = rectOf(*mark.pointer))
    pointerRect->pivotOffset = direction * (mark.size.x + pointerRect->size.x) * 0.5f;
  mark.pointer->setLocalRotation(pointing(direction));
}

}  // namespace game
