#pragma once

#include <vector>

#include "platform/ui/PlacedElement.h"

namespace blz {

class Engine;
class SceneObject;

// Places every visible element of every enabled canvas for this frame, in draw order:
// canvases by sort order (ties in hierarchy order), then each canvas's subtree depth first,
// parents before children. Inactive objects, elements scaled to zero and their subtrees are
// left out, so they are neither drawn nor hit.
class UiLayoutPass {
 public:
  static std::vector<PlacedElement> run(const Engine& engine);

 private:
  struct Inherited {
    float alpha = 1;
    bool interactable = true;
    bool blocksHits = true;
  };
  static void place(SceneObject& object, const PlacedElement& parent, Inherited inherited,
                    std::vector<PlacedElement>& out);
};

}  // namespace blz
