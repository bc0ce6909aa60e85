#include "tutorial/ArrowFocus.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>

#include "common/GameEvents.h"
#include "gameplay/gameManager.h"
#include "missions/TaskComplete.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"

namespace game {

void ArrowFocus::onFirstFrame() {
  instance = this;
  engine().events().answer(std::string(events::kDestinationMarked), *this, "SetTarget");
  // The first-run demo has no level: its arrow keeps the target its scene gave it.
  if (!gameManager::instance) return;
  // A level without its own entry gets its first target from the task chain instead.
  const int level = gameManager::instance->LevelNumber;
  if (level >= 0 && level < static_cast<int>(Incident.size())) target = Incident[level];
}

void ArrowFocus::SetTarget(blz::Ref<blz::SceneObject> marker) {
  target = marker;
}

void ArrowFocus::onFrame() {
  if (!target) {
    if (TaskComplete::instance) TaskComplete::instance->Destination();
    return;
  }
  const glm::vec3 goal = target->position();
  pointAt(goal);
  const glm::vec2 across(goal.x - object().position().x, goal.z - object().position().z);
  if (hideWithin > 0) showPieces(glm::length(across) > hideWithin);
}

void ArrowFocus::showPieces(bool shown) {
  for (std::size_t i = 0; i < object().childCount(); ++i) object().child(i).setActive(shown);
}

void ArrowFocus::pointAt(const glm::vec3& goal) {
  const glm::vec3 from = object().position();
  glm::vec3 level = goal - from;
  level.y = 0;
  const float across = glm::length(level);
  if (across < 1e-3f) return;
  level /= across;
  const float pitch = std::max(glm::radians(tilt), std::atan2(from.y - goal.y, across));
  const glm::vec3 forward = level * std::cos(pitch) - blz::kWorldUp * std::sin(pitch);
  glm::vec3 up = blz::kWorldUp;
  if (const blz::Camera* camera = blz::Camera::main(engine())) {
    const glm::vec3 toCamera = glm::normalize(camera->object().position() - from);
    const glm::vec3 facing = toCamera - forward * glm::dot(toCamera, forward);
    // Seen along its own axis the arrow has no face to turn: it keeps the world's up. Its two
    // faces are alike, so the one that looks upwards is turned to the camera.
    if (glm::length(facing) > 0.2f) up = glm::normalize(facing) * (facing.y < 0 ? -1.0f : 1.0f);
  }
  object().lookAt(from + forward, up);
}

}  // namespace game
