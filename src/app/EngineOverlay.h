#pragma once

#include "platform/core/EngineSystem.h"
#include "platform/core/Ref.h"

namespace blz {

class SceneObject;
class Text;

// F3 shows a small panel with what the engine is doing: frame time, draw calls, objects and
// the active scene. It lives across scene loads once shown.
class EngineOverlay : public EngineSystem {
 public:
  void readInput(Engine& engine) override;
  void frameUpdate(Engine& engine) override;

 private:
  void create(Engine& engine);

  Ref<SceneObject> root_;
  Ref<Text> text_;
  bool visible_ = false;
};

}  // namespace blz
