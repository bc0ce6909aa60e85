#pragma once

#include "platform/core/EngineSystem.h"

namespace blz {

class MarkerCanvas;

// F4 in the window: the scene as whoever edits its file needs to see it, drawn over the game.
// Marker components (GizmoObjects, DrawGizmos) in their colours, the outlines of meshes named
// by a MeshSize in violet, solid colliders in green, triggers in orange, the navigation mesh in
// blue and the frusta of the cameras not looking in yellow. Nothing of it is drawn, or even
// gathered, while it is off.
class DebugView : public EngineSystem {
 public:
  explicit DebugView(Engine& engine);
  void readInput(Engine& engine) override;

  // The painters, each one kind of marker; public for the tests.
  static void paintMarkers(Engine& engine, MarkerCanvas& canvas);
  static void paintColliders(Engine& engine, MarkerCanvas& canvas);
  static void paintNavMesh(Engine& engine, MarkerCanvas& canvas);
  static void paintCameraFrusta(Engine& engine, MarkerCanvas& canvas);
};

}  // namespace blz
