#pragma once

#include <glm/vec2.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/Graphic.h"

namespace blz {

enum class WidgetState { Normal, Highlighted, Pressed, Disabled };

// The part of a button, toggle or slider that reacts to the pointer: whether it is
// interactable, and the tint its tinted graphic takes in each state. The UI system calls the
// pointer functions from its read-input step; `at` is the pointer in the widget's rectangle,
// (0, 0) top-left to (1, 1) bottom-right (outside that range while dragging off it).
class Widget : public Behaviour {
 public:
  bool interactable = true;
  Color normalColor{1, 1, 1, 1};
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  Ref<Graphic> tintedGraphic;  // null: the first graphic on this object

  virtual void pointerDown(glm::vec2 /*at*/) {}
  virtual void pointerDrag(glm::vec2 /*at*/) {}
  // Released over the widget it was pressed on.
  virtual void pointerClick() {}

  // Tints the target graphic for `state`.
  void showState(WidgetState state);
  const Color& tintFor(WidgetState state) const;
};

}  // namespace blz
