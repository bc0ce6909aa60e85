#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Screen.h"

namespace blz {

// Which screen side keeps the reference size when the screen's shape differs from it.
enum class CanvasMatch { Width, Height };

// The root of a screen-space UI: its object's subtree is laid out over the whole screen, scaled
// from a reference resolution, and drawn after the 3D cameras. Canvases draw in ascending sort
// order (equal orders in hierarchy order); disabling the component hides and deafens the UI.
// A canvas inside another canvas is an ordinary element of the outer one.
class Canvas : public Behaviour {
 public:
  glm::vec2 referenceResolution{1280, 720};
  CanvasMatch match = CanvasMatch::Height;
  int sortOrder = 0;
  // Where the canvas's children are laid out, in screen pixels (x, y from the top-left, width,
  // height), e.g. the part of a phone's screen clear of its notch; an empty area is the whole
  // screen.
  glm::vec4 contentArea{0};

  // Screen pixels per reference pixel.
  float scaleFactor(const Screen& screen) const;
};

}  // namespace blz
