#pragma once

#include <span>
#include <vector>

#include "platform/ui/PlacedElement.h"

namespace blz {

class Engine;
class Graphic;
class SceneObject;

// Places every visible element of every enabled canvas for this frame, in draw order:
// canvases by sort order (ties in hierarchy order), then each canvas's subtree depth first,
// parents before children. Inactive objects, elements scaled to zero and their subtrees are
// left out, so they are neither drawn nor hit. Each object's components are looked at once.
class UiLayoutPass {
 public:
  explicit UiLayoutPass(const Engine& engine);

  const std::vector<PlacedElement>& elements() const { return elements_; }
  // The element's enabled graphics, in component order.
  std::span<Graphic* const> graphicsOf(const PlacedElement& element) const {
    return {graphics_.data() + element.firstGraphic, element.graphicCount};
  }
  const PlacedElement* find(const SceneObject& object) const;

 private:
  struct Inherited {
    float alpha = 1;
    bool interactable = true;
    bool blocksHits = true;
  };
  void place(SceneObject& object, const PlacedElement& parent, Inherited inherited);

  std::vector<PlacedElement> elements_;
  std::vector<Graphic*> graphics_;
  UiPixelRect screenRect_;
};

}  // namespace blz
