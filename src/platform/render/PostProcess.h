#pragma once

#include <array>

#include <epoxy/gl.h>

#include "platform/core/Screen.h"
#include "platform/render/GlProgram.h"
#include "platform/render/Window.h"

namespace blz {

// High quality's finish: the scene is drawn into a frame of more than display range, its
// brightest light (flames, beacons, lamps) spreads into a soft glow, every colour is brought
// into display range on a gentle shoulder rather than clipped, and stair-stepped edges are
// smoothed on the way to the window (FXAA).
class PostProcess {
 public:
  // Light above this starts to glow, fully so from kGlowFull; the sunlit white of a wall
  // stays below it.
  static constexpr float kGlowFrom = 1.4f;
  static constexpr float kGlowFull = 2.4f;

  explicit PostProcess(GlApi api);
  ~PostProcess();
  PostProcess(const PostProcess&) = delete;
  PostProcess& operator=(const PostProcess&) = delete;

  // Binds the scene's frame of `size` (made again when that changes) and clears it black.
  void begin(const Screen& size);
  // Glow, tone and edges, from the scene's frame into the window's.
  void present(const Screen& window);

 private:
  struct Target {
    GLuint framebuffer = 0;
    GLuint color = 0;
  };
  void allocate(const Screen& size);
  void release();
  // A colour target of `size`: with `wide`, of more than display range where the driver can
  // draw into one; with `depth`, that depth buffer attached.
  static Target makeTarget(const Screen& size, bool wide, GLuint depth = 0);
  static void releaseTarget(Target& target);
  void pass(GlProgram& program, const Target& into, const Screen& size, GLuint source);

  GlProgram bright_;
  GlProgram blur_;
  GlProgram tone_;
  GlProgram smooth_;
  GLuint emptyArray_ = 0;
  Screen size_{0, 0};
  Screen glowSize_{0, 0};
  GLuint depth_ = 0;
  Target scene_;
  std::array<Target, 2> glow_;
  Target toned_;
};

}  // namespace blz
