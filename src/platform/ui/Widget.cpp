/*
 * Picks the colour for an interaction state and hands it to the graphic that shows it: the one set
 * in tintedGraphic, else the one found on the widget's own object.
 */
#include "platform/ui/Widget.h"

#include "platform/core/SceneObject.h"

namespace blz {

const Color& Widget::tintFor(WidgetState state) const {
  switch (state) {
    case WidgetState::Normal:
      return normalColor;
    case WidgetState::Highlighted:
      return highlightedColor;
    case WidgetState::Pressed:
      return pressedColor;
    case WidgetState::Disabled:
      return disabledColor;
  }
  return normalColor;
}

void Widget::showState(WidgetState state) {
  Graphic* target = tintedGraphic ? tintedGraphic.get() : object().component<Graphic>();
  if (target) target->setTint(tintFor(state));
}

}  // namespace blz
