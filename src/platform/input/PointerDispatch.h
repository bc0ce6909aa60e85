#pragma once

#include <functional>

#include <glm/vec2.hpp>

#include "platform/core/EngineSystem.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace blz {

class Engine;

// Step 3, after the UI: a pointer press that no UI element took goes to the object whose
// collider is under it (onPointerPress of its enabled behaviours), and while the pointer stays
// down that same object gets onPointerDrag each later frame, wherever the pointer is. The
// picker (a ray from the main camera into the physics world) is set by the module that has
// both; without one nothing is dispatched.
//
//   InputSystem::install(engine, headless); UiSystem::install(engine);
//   PointerDispatch::install(engine).setPicker(...);
class PointerDispatch : public EngineSystem {
 public:
  // The object under a screen point (pixels, origin top-left), or null.
  using Picker = std::function<SceneObject*(glm::vec2 screenPoint)>;

  static PointerDispatch& install(Engine& engine);

  void setPicker(Picker picker) { picker_ = std::move(picker); }
  void readInput(Engine& engine) override;

 private:
  enum class Hook { Press, Drag };
  static void notify(SceneObject& object, Hook hook);

  Picker picker_;
  Ref<SceneObject> pressed_;
};

}  // namespace blz
