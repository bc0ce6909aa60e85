#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace blz {
class MarkerCanvas;
class MeshRenderer;
}  // namespace blz

namespace game {

// Points the scene's tooling at a mesh: the debug view (F4) outlines the box the mesh fills in
// the world, so whoever edits the scene sees its real size. Nothing in the game.
class MeshSize : public blz::Behaviour {
 public:
  blz::Ref<blz::MeshRenderer> meshFilter;

  void drawMarkers(blz::MarkerCanvas& canvas) const;
};

}  // namespace game
