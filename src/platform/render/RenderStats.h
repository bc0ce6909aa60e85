#pragma once

namespace blz {

// What the renderer did in the last frame, for the F3 overlay and the benchmarks.
struct RenderStats {
  float frameMilliseconds = 0;   // wall time from the previous frame's render to this one's
  float renderMilliseconds = 0;  // CPU time spent in the render step (including the swap)
  int drawCalls = 0;             // every draw call of the frame
  int meshDrawCalls = 0;
  int particleDrawCalls = 0;
  int shadowDrawCalls = 0;  // into the sun's shadow map
  int uiDrawCalls = 0;
  int meshesDrawn = 0;
  int meshesCulled = 0;
  int particlesDrawn = 0;
  int cameras = 0;
  int shadersBuilt = 0;  // shader programs compiled in the frame (none once a scene is loaded)
};

}  // namespace blz
