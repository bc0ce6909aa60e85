#pragma once

#include <epoxy/gl.h>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "platform/render/CameraView.h"
#include "platform/render/GlProgram.h"
#include "platform/render/RenderQuality.h"
#include "platform/render/Window.h"

namespace blz {

// The depth of the scene as the sun sees it, over a square of ground round the place the main
// camera looks at (the truck, in the driving views): what lies behind that depth is in shadow.
class ShadowMap {
 public:
  // Where the map lies this frame.
  struct Frame {
    glm::mat4 viewProjection{1};  // world to the map's clip space
    CameraView view;              // the sun's view, for choosing the casters
    float texelSize = 0;          // world units a texel covers
  };
  // Half the side of the square of ground the map covers, in world units.
  static constexpr float kHalfSize = 40;
  // How far ahead of the camera the square's centre lies, as a share of kHalfSize: the truck
  // stands a few metres ahead, and the road beyond it matters more than what is behind.
  static constexpr float kLead = 0.55f;

  // Texels a side at `quality`; 0: no shadow map (Low keeps the blob shadows).
  static int resolutionFor(RenderQuality quality);
  // The map for a camera at `camera`, the sun shining from `towardSun`. The square moves in
  // whole texels, so edges of shadows do not crawl as the camera moves.
  static Frame frameFor(const CameraView& camera, const glm::vec3& towardSun, int resolution);

  explicit ShadowMap(GlApi api);
  ~ShadowMap();
  ShadowMap(const ShadowMap&) = delete;
  ShadowMap& operator=(const ShadowMap&) = delete;

  // Binds the map (made again when `resolution` changes) cleared, with the depth program in
  // use, ready for the casters' instanced draws.
  void begin(int resolution, const glm::mat4& viewProjection);
  // Binds the window's frame again.
  void end();
  GLuint texture() const { return depth_; }

 private:
  void release();

  GlProgram program_;
  int resolution_ = 0;
  GLuint framebuffer_ = 0;
  GLuint depth_ = 0;
};

}  // namespace blz
