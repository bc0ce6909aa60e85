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
  int shadersBuilt = 0;   // shader programs compiled in the frame (none once a scene is loaded)
  int shadowCasters = 0;  // meshes drawn into the sun's shadow map
  // With pass timing on (RenderSystem::timePasses), the process's CPU time in milliseconds, the
  // driver's threads included, of each part of the frame; each part is finished before the next.
  struct PassTimes {
    float shadows = 0;  // the sun's shadow map
    float scene = 0;    // every camera's meshes, sky and particles
    float finish = 0;   // into the window: the stretch, or High's glow, tone and edges
    float ui = 0;
    float show = 0;  // read-backs and the swap
  } passCpu;
};

}  // namespace blz
