#pragma once

#include <string_view>

#include <epoxy/gl.h>

#include "platform/core/Screen.h"
#include "platform/render/GlProgram.h"
#include "platform/render/RenderQuality.h"
#include "platform/render/Window.h"

namespace blz {

// Where the 3D scene is drawn (all but High's, which has a finish of its own): a colour and
// depth target of the scene's size, stretched over the whole frame before the UI goes on top
// at full resolution. A software rasteriser pays for every pixel, so a frame of half the width
// and height costs about a quarter; the window's frame has no depth buffer of its own.
class SceneTarget {
 public:
  // The fraction of the window's width and height the scene is drawn at.
  static constexpr float kMinScale = 0.25f;
  static constexpr float kSoftwareScale = 0.5f;
  static float clampScale(float scale);
  // The scale to use on a GL renderer of this name (GL_RENDERER) when the player chose none:
  // lower on software rasterisers, full on graphics hardware.
  static float automaticScale(std::string_view glRenderer);
  // The scale at `quality` where Low draws at `automatic`: Medium halfway to full, High full.
  static float qualityScale(RenderQuality quality, float automatic);
  // The size of the scene's frame for a window of `screen` drawn at `scale`.
  static Screen scaled(const Screen& screen, float scale);

  explicit SceneTarget(GlApi api);
  ~SceneTarget();
  SceneTarget(const SceneTarget&) = delete;
  SceneTarget& operator=(const SceneTarget&) = delete;

  // Makes the target `size` (reallocated only when that changes), binds it and clears it black.
  void begin(const Screen& size);
  // Binds the window's frame again and stretches the target over it (one textured rectangle:
  // a software rasteriser copies it a row at a time, and it is ready before the first frame).
  void present(const Screen& window);
  // Whether the stretch blends neighbouring pixels (smooth) or repeats each one (sharp-edged,
  // and about half the cost of the stretch for a software rasteriser). Smooth until set.
  void setSmooth(bool smooth) { smooth_ = smooth; }

 private:
  void release();
  GLint filterFor(const Screen& window) const;
  void useFilter(GLint filter);

  GlApi api_;
  GlProgram present_;
  GLuint emptyArray_ = 0;
  Screen size_{0, 0};
  GLuint framebuffer_ = 0;
  GLuint color_ = 0;
  GLuint depth_ = 0;
  bool smooth_ = true;
  GLint filter_ = 0;  // the one the target's texture has
};

}  // namespace blz
