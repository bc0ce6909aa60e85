/*
 * Sets up a depth-only pass drawn from the sun's side. frameFor turns a camera and a sun direction
 * into one frame's matrix; begin takes that matrix, builds the texture and framebuffer if the size
 * changed, and leaves GL ready for the casters; end returns to the window's framebuffer. A pass
 * runs frameFor, begin, the draws, then end, with one resolution for the first two.
 */
#include "platform/render/ShadowMap.h"

#include <cmath>
#include <stdexcept>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/ShaderSources.h"

namespace blz {
namespace {

// The sun's eye stands this far from the square's centre; casters up to twice that deep count.
constexpr float kDepth = 150;

}  // namespace

int ShadowMap::resolutionFor(RenderQuality quality) {
  switch (quality) {
    case RenderQuality::Low:
      return 0;
    case RenderQuality::Medium:
      return 1024;
    case RenderQuality::High:
      return 2048;
  }
  return 0;
}

ShadowMap::Frame ShadowMap::frameFor(const CameraView& camera, const glm::vec3& towardSun,
                                     int resolution) {
  // Height is dropped so that pitch does not move the square: its centre lies 40 * 0.55 = 22 units
  // ahead on the level. Looking straight down leaves no direction to normalize, so -z stands in.
  glm::vec3 ahead(camera.forward.x, 0, camera.forward.z);
  ahead = glm::length(ahead) > 1e-4f ? glm::normalize(ahead) : glm::vec3(0, 0, -1);
  const glm::vec3 focus = camera.position + ahead * (kHalfSize * kLead);
  const glm::vec3 sun =
      glm::length(towardSun) > 1e-6f ? glm::normalize(towardSun) : glm::vec3(0, 1, 0);
  // lookAt crosses the view direction with up, which collapses when the two are parallel, as under
  // an overhead sun.
  const glm::vec3 up = std::abs(sun.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
  const glm::mat4 view = glm::lookAt(focus + sun * kDepth, focus, up);
  glm::mat4 projection = glm::ortho(-kHalfSize, kHalfSize, -kHalfSize, kHalfSize, 0.5f, 2 * kDepth);
  // The sun's rotation never changes, so moving the world's origin onto a texel keeps every
  // point on the same spot of its texel from frame to frame.
  const float texels = static_cast<float>(std::max(resolution, 1)) / 2;
  const glm::vec4 origin = projection * view * glm::vec4(0, 0, 0, 1);
  const glm::vec2 at = glm::vec2(origin) * texels;
  // At 2048 texels clip space has 1024 to the unit, so an origin landing at 10.3 moves by -0.3 /
  // 1024. The projection is orthographic (w stays 1), so its translation column shifts the whole
  // map evenly.
  const glm::vec2 shift = (glm::round(at) - at) / texels;
  projection[3][0] += shift.x;
  projection[3][1] += shift.y;
  return {projection * view, CameraView::fromMatrices(view, projection), kHalfSize / texels};
}

ShadowMap::ShadowMap(GlApi api) : program_(api, shaders::kDepthVertex, shaders::kDepthFragment) {}

ShadowMap::~ShadowMap() {
  release();
}

// Needs the GL context current. Zeroing resolution_ makes the next begin build everything again.
void ShadowMap::release() {
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (depth_) glDeleteTextures(1, &depth_);
  framebuffer_ = depth_ = 0;
  resolution_ = 0;
}

// Call with a resolution above 0: 0 equals the empty map's resolution_, so nothing would be made.
void ShadowMap::begin(int resolution, const glm::mat4& viewProjection) {
  if (resolution != resolution_) {
    release();
    glGenTextures(1, &depth_);
    glBindTexture(GL_TEXTURE_2D, depth_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, resolution, resolution, 0,
                 GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    // Compared in the sampler, filtered: each look-up is four texels' share of light.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
    // No colour is attached, so drawing to and reading from colour buffers is switched off.
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
      release();
      throw std::runtime_error("the driver refuses a shadow map of this size");
    }
    // Set last: after a failure it is still 0, and the next begin tries again.
    resolution_ = resolution;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  // Scissor and depth mask limit glClear too, so both are set before it.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glViewport(0, 0, resolution, resolution);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  // Pushed a little away from the sun, so a lit surface does not shadow itself.
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5f, 3.0f);
  program_.use();
  program_.set("uViewProjection", viewProjection);
}

// Viewport, blending, culling and depth state stay as begin left them; the next pass sets its own.
void ShadowMap::end() {
  glDisable(GL_POLYGON_OFFSET_FILL);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace blz
