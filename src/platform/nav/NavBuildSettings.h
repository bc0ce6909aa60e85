#pragma once

namespace blz {

// How a navigation mesh is built: the voxel grid, the agent it is built for, and the tiling.
// Lengths in metres, slopes in degrees.
struct NavBuildSettings {
  float cellSize = 0.3f;
  float cellHeight = 0.2f;
  float agentHeight = 2.0f;
  float agentRadius = 0.5f;
  float agentMaxClimb = 0.4f;
  float agentMaxSlope = 45.0f;
  // Side of one square tile; tiles are built in parallel.
  float tileSize = 48.0f;
  // Walkable patches smaller than this (square metres) that touch nothing else are dropped, so
  // the tops of crates and small closed pockets do not become islands.
  float minRegionArea = 8.0f;
  float mergeRegionArea = 20.0f;
  float maxEdgeLength = 12.0f;
  float maxSimplificationError = 1.3f;
  // Worker threads for the tile builds; 0 uses every core.
  int threads = 0;
};

}  // namespace blz
