#pragma once

#include <glm/vec2.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace blz {
class RectLayout;
}

namespace game {

// Slides a UI panel into place from one screen away each time it is enabled, covering the
// fraction 3s² - 2s³ (s = `smooth`) of the way left every frame: quick at first, gentle at the
// end. CloseWindow sends it up off the top of the screen.
class UI_SlideIn : public blz::Behaviour {
 public:
  enum class SlideType { FromBottom = 0, FromTop = 1, FromLeft = 2, FromRight = 3 };

  SlideType slideType = SlideType::FromBottom;
  float smooth = 0.2f;

  void onCreate() override;
  void onEnable() override;
  void onFrame() override;
  void OpenWindow();
  void CloseWindow();

  glm::vec2 restPosition() const { return pivotOffset; }
  // Whether the panel has come to rest (within half a reference pixel).
  bool settled() const;

 private:
  // One screen, in the canvas's reference pixels (what anchored positions are measured in).
  glm::vec2 screenInCanvasUnits() const;
  bool horizontal() const;

  blz::Ref<blz::RectLayout> rectObject;
  glm::vec2 pivotOffset{0};
  glm::vec2 startingPosition{0};
};

}  // namespace game
