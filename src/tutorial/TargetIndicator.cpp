#include "tutorial/TargetIndicator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "camera/CameraIndexChange.h"
#include "gameplay/gameManager.h"
#include "missions/TrashBin.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/Text.h"
#include "tutorial/ArrowFocus.h"

namespace game {

namespace {

constexpr float kPointerGap = 8;  // reference pixels between the distance and the pointer
// Behind the camera the pointer's tip leans this much of the way down that the target lies
// behind: a target behind and to the right reads as "turn right", only one right behind as
// "turn round".
constexpr float kBehindDip = 0.35f;

blz::Canvas* canvasAbove(blz::SceneObject& object) {
  for (blz::SceneObject* at = &object; at; at = at->parent())
    if (auto* canvas = at->component<blz::Canvas>()) return canvas;
  return nullptr;
}

// `from` moved along `direction` until it meets the edge of the box [low, high].
glm::vec2 toEdge(glm::vec2 from, glm::vec2 direction, glm::vec2 low, glm::vec2 high) {
  float reach = 1e9f;
  if (direction.x > 0) reach = std::min(reach, (high.x - from.x) / direction.x);
  if (direction.x < 0) reach = std::min(reach, (low.x - from.x) / direction.x);
  if (direction.y > 0) reach = std::min(reach, (high.y - from.y) / direction.y);
  if (direction.y < 0) reach = std::min(reach, (low.y - from.y) / direction.y);
  return from + direction * std::max(reach, 0.0f);
}

std::string distanceText(float metres) {
  return std::to_string(static_cast<int>(std::lround(metres))) + " m";
}

// In the zone with its bar filling, or parked: the player is where the pointer would send them,
// and the parking panel and its dim are what they should read.
bool parking() {
  const TrashBin* zone = TrashBin::instance.get().get();
  if (!zone) return false;
  return zone->InsideCheck || (zone->ParkingPanel && zone->ParkingPanel->activeInScene());
}

}  // namespace

void TargetIndicator::onLateFrame() {
  const blz::Camera* camera = nullptr;
  const bool shown = shouldShow(camera);
  show(shown);
  blz::Canvas* canvas = canvasAbove(object());
  if (!shown || !canvas || !pointer) return;
  const blz::Screen& screen = engine().screen();
  const float scale = canvas->scaleFactor(screen);
  if (scale <= 0) return;
  const glm::vec3 goal = ArrowFocus::instance->target->position();
  const glm::vec2 size = glm::vec2(screen.width, screen.height) / scale;
  const OnScreen spot = place(*camera, goal + glm::vec3(0, lift, 0), size);

  if (auto* rect = object().component<blz::RectLayout>()) rect->pivotOffset = spot.at;
  pointer->setLocalRotation(
      glm::angleAxis(std::atan2(-spot.direction.y, spot.direction.x), glm::vec3(0, 0, 1)));
  if (!distance) return;
  const blz::SceneObject* truck = gameManager::instance->Player.get();
  if (auto* text = distance->component<blz::Text>(); text && truck)
    text->setText(distanceText(glm::distance(truck->position(), goal)));
  // The distance sits on the pointer's tail side, towards the middle of the screen.
  auto* pointerRect = pointer->component<blz::RectLayout>();
  auto* distanceRect = distance->component<blz::RectLayout>();
  if (pointerRect && distanceRect) {
    const glm::vec2 reach = (pointerRect->size + distanceRect->size) * 0.5f + kPointerGap;
    const bool sideways = std::abs(spot.direction.x) > std::abs(spot.direction.y);
    distanceRect->pivotOffset = sideways ? glm::vec2(-std::copysign(reach.x, spot.direction.x), 0)
                                         : glm::vec2(0, -std::copysign(reach.y, spot.direction.y));
  }
}

bool TargetIndicator::shouldShow(const blz::Camera*& camera) {
  const gameManager* manager = gameManager::instance.get().get();
  if (!manager || manager->gameStatus != GameStatus::GamePlaying || !manager->Player) return false;
  if (!ArrowFocus::instance || !ArrowFocus::instance->target || parking()) return false;
  camera = blz::Camera::main(engine());
  if (!camera) return false;
  // Only a driving view (one of the views C cycles, while it is on the screen), not the
  // parked cannon view or a cut-away.
  const CameraIndexChange* views = CameraIndexChange::holding(engine(), camera->object());
  return views && views->chosenShown();
}

TargetIndicator::OnScreen TargetIndicator::place(const blz::Camera& camera, const glm::vec3& goal,
                                                 glm::vec2 size) const {
  const blz::Screen& screen = engine().screen();
  const glm::vec3 projected = camera.worldToScreenPoint(goal);
  const glm::vec2 toReference = size / glm::vec2(screen.width, screen.height);
  glm::vec2 at = glm::vec2(projected) * toReference;
  const glm::vec2 low(edgeInsets.x, edgeInsets.y);
  const glm::vec2 high = size - glm::vec2(edgeInsets.z, edgeInsets.w);
  const bool ahead = projected.z > 0;
  if (ahead && at.x >= low.x && at.x <= high.x && at.y >= low.y && at.y <= high.y)
    return {at, {0, 1}};
  glm::vec2 direction{0, 1};
  if (ahead) {
    // Just beyond an edge, the pointer stands on that edge beside the target; further out it
    // runs along the edge towards the corner the target lies past.
    const glm::vec2 onEdge = glm::clamp(at, low, high);
    direction = at - onEdge;
    if (glm::length(direction) > 1e-3f) return {onEdge, glm::normalize(direction)};
    direction = at - size * 0.5f;
  } else {
    // Behind the camera the projection is no guide: the pointer stands on the edge where a
    // compass would put it (the side for a target abeam, the bottom's middle for one right
    // behind) and points along that edge the way to turn.
    const glm::vec3 offset = goal - camera.object().position();
    const float bearing = std::atan2(glm::dot(offset, camera.object().right()),
                                     glm::dot(offset, camera.object().forward()));
    const glm::vec2 compass{std::sin(bearing), -std::cos(bearing)};
    const glm::vec2 tip = glm::normalize(glm::vec2(compass.x, compass.y * kBehindDip));
    return {toEdge((low + high) * 0.5f, compass, low, high), tip};
  }
  direction = glm::length(direction) > 1e-3f ? glm::normalize(direction) : glm::vec2(0, 1);
  return {toEdge((low + high) * 0.5f, direction, low, high), direction};
}

void TargetIndicator::show(bool shown) {
  for (blz::SceneObject* part : {pointer.get(), distance.get()})
    if (part) part->setScaleInParent(glm::vec3(shown ? 1.0f : 0.0f));
}

}  // namespace game
