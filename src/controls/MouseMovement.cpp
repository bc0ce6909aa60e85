/*
 * Drags an object in the plane at its pressed depth: the press stores depth and offset, and each
 * drag reuses them.
 */
#include "controls/MouseMovement.h"

#include "platform/core/Engine.h"
#include "platform/core/Errors.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"

namespace game {
namespace {

const blz::Camera& mainCamera(blz::Engine& engine) {
  if (const blz::Camera* camera = blz::Camera::main(engine)) return *camera;
  throw blz::MissingObjectError("MouseMovement needs a main camera");
}

}  // namespace

glm::vec3 MouseMovement::GetMouseWorldPos() const {
  const glm::vec2 pointer = engine().service<blz::Input>().pointer().position;
  return mainCamera(engine()).screenToWorldPoint({pointer.x, pointer.y, mZCoord});
}

void MouseMovement::onPointerPress() {
  // The depth must come first, since GetMouseWorldPos reads it for the offset below.
  mZCoord = mainCamera(engine()).worldToScreenPoint(object().position()).z;
  // Keeps the grabbed point under the pointer, so the object does not jump.
  mOffset = object().position() - GetMouseWorldPos();
}

void MouseMovement::onPointerDrag() {
  object().setPosition(GetMouseWorldPos() + mOffset);
}

}  // namespace game
