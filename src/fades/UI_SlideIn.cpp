/*
 * Moves a panel by keeping two positions: the resting one, read from its layout at creation, and
 * the current one, written back to the layout every frame. Opening shifts the current position by
 * one screen along the slide's axis, and onFrame then closes the gap. onCreate has to come first,
 * since it finds the layout and throws if there is none.
 */
#include "fades/UI_SlideIn.h"

#include <glm/geometric.hpp>

#include "fades/Tween.h"
#include "platform/core/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectLayout.h"

namespace game {

void UI_SlideIn::onCreate() {
  rectObject = blz::Ref<blz::RectLayout>(object().component<blz::RectLayout>());
  if (!rectObject) throw blz::MissingObjectError("UI_SlideIn needs a RectLayout");
  pivotOffset = rectObject->pivotOffset;
  startingPosition = pivotOffset;
}

void UI_SlideIn::onEnable() {
  OpenWindow();
}

glm::vec2 UI_SlideIn::screenInCanvasUnits() const {
  const blz::Screen& screen = engine().screen();
  const auto* canvas = object().findInAncestors<blz::Canvas>();
  // A screen 1920 wide at scale 2 gives 960 units. Without a canvas, or with a scale of zero or
  // less, the scale counts as 1.
  const float scale = canvas ? canvas->scaleFactor(screen) : 1.0f;
  return glm::vec2(static_cast<float>(screen.width), static_cast<float>(screen.height)) /
         (scale > 0 ? scale : 1.0f);
}

bool UI_SlideIn::horizontal() const {
  return slideType == SlideType::FromLeft || slideType == SlideType::FromRight;
}

void UI_SlideIn::OpenWindow() {
  const glm::vec2 screen = screenInCanvasUnits();
  // UI y grows downwards: the bottom of the screen is +y.
  switch (slideType) {
    case SlideType::FromBottom:
      startingPosition.y += screen.y;
      break;
    case SlideType::FromTop:
      startingPosition.y -= screen.y;
      break;
    case SlideType::FromLeft:
      startingPosition.x -= screen.x;
      break;
    case SlideType::FromRight:
      startingPosition.x += screen.x;
      break;
  }
  if (rectObject) rectObject->pivotOffset = startingPosition;
}

void UI_SlideIn::CloseWindow() {
  pivotOffset.y = -screenInCanvasUnits().y * 1.25f;
}

bool UI_SlideIn::settled() const {
  return glm::distance(startingPosition, pivotOffset) < 0.5f;
}

void UI_SlideIn::onFrame() {
  // With smooth at 0.2 a frame covers 0.104 of the gap, so 1000 units shrink to 896.
  if (horizontal())
    startingPosition.x = smoothStep(startingPosition.x, pivotOffset.x, smooth);
  else
    startingPosition.y = smoothStep(startingPosition.y, pivotOffset.y, smooth);
  // The last half pixel is closed at once: the panel then rests exactly where it belongs.
  if (settled()) startingPosition = pivotOffset;
  rectObject->pivotOffset = startingPosition;
}

}  // namespace game
