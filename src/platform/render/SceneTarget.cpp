/*
 * Chooses the scale the scene is drawn at, owns the off-screen colour and depth buffers of that
 * size, and stretches the result over the window. Each frame goes through begin(), the scene's
 * drawing, then present(), which samples the colour texture begin() made. The size and filter last
 * applied are remembered, so buffers and texture parameters change only when they must. A GL
 * context has to be current from construction to destruction.
 */
#include "platform/render/SceneTarget.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "platform/render/ShaderSources.h"

namespace blz {

float SceneTarget::clampScale(float scale) {
  // NaN and the infinities mean full size; a finite 0.1 is raised to 0.25.
  if (!std::isfinite(scale)) return 1.0f;
  return std::clamp(scale, kMinScale, 1.0f);
}

float SceneTarget::automaticScale(std::string_view glRenderer) {
  constexpr std::array<std::string_view, 4> kSoftware = {"llvmpipe", "softpipe", "SwiftShader",
                                                         "Software Rasterizer"};
  // Matches anywhere in the name, as drivers add versions and other details round it.
  for (std::string_view name : kSoftware)
    if (glRenderer.find(name) != std::string_view::npos) return kSoftwareScale;
  return 1.0f;
}

float SceneTarget::qualityScale(RenderQuality quality, float automatic) {
  switch (quality) {
    case RenderQuality::Low:
      return automatic;
    case RenderQuality::Medium:
      // With an automatic scale of 0.5, Medium draws at 0.75; with 1, all three qualities draw at
      // full size.
      return (automatic + 1) / 2;
    case RenderQuality::High:
      return 1;
  }
  return automatic;
}

Screen SceneTarget::scaled(const Screen& screen, float scale) {
  const auto shrink = [scale](int pixels) {
    // At least one pixel, since a framebuffer attachment of zero width or height is incomplete: 1
    // pixel at 0.25 rounds to 0 and becomes 1.
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(pixels) * scale)));
  };
  return {shrink(screen.width), shrink(screen.height)};
}

SceneTarget::SceneTarget(GlApi api)
    : api_(api), present_(api, shaders::kStretchVertex, shaders::kPresentFragment) {
  // The stretch's corners come from gl_VertexID, but a core profile still needs a vertex array
  // bound to draw.
  glGenVertexArrays(1, &emptyArray_);
}

SceneTarget::~SceneTarget() {
  release();
  glDeleteVertexArrays(1, &emptyArray_);
}

void SceneTarget::release() {
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (color_) glDeleteTextures(1, &color_);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
  framebuffer_ = color_ = depth_ = 0;
  // Matches no real size, so the next begin() allocates afresh.
  size_ = {0, 0};
}

void SceneTarget::begin(const Screen& size) {
  if (size.width != size_.width || size.height != size_.height) {
    release();
    glGenFramebuffers(1, &framebuffer_);
    glGenTextures(1, &color_);
    glBindTexture(GL_TEXTURE_2D, color_);
    // In the window's own byte order where the API has it (an unsized format chosen to match
    // BGRA bytes), so a software rasteriser's stretch moves whole pixels unchanged.
    if (api_ == GlApi::Core33)
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.width, size.height, 0, GL_BGRA, GL_UNSIGNED_BYTE,
                   nullptr);
    else
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.width, size.height, 0, GL_RGBA,
                   GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter wants mipmaps, which this texture lacks; the call also brings
    // filter_ into step with the new texture.
    useFilter(GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.width, size.height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
      release();
      throw std::runtime_error("the driver refuses a scene target of this size");
    }
    // Recorded only once the framebuffer is complete, so after a failure the next begin() tries
    // again.
    size_ = size;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  // glClear obeys the scissor and the depth mask, so state left by earlier drawing could keep old
  // pixels or depths.
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, size.width, size.height);
  glDepthMask(GL_TRUE);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// A target of the window's own size is copied pixel for pixel, which blending would not change.
GLint SceneTarget::filterFor(const Screen& window) const {
  const bool windowSized = size_.width == window.width && size_.height == window.height;
  return smooth_ && !windowSized ? GL_LINEAR : GL_NEAREST;
}

// Of the bound texture, the target's.
void SceneTarget::useFilter(GLint filter) {
  filter_ = filter;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter_);
}

void SceneTarget::present(const Screen& window) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glViewport(0, 0, window.width, window.height);
  present_.use();
  present_.set("uScene", 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, color_);
  // Texture parameters go to the bound texture, so this has to follow the bind. A 960x540 target
  // in a 1920x1080 window gets GL_LINEAR when smooth.
  if (const GLint filter = filterFor(window); filter != filter_) useFilter(filter);
  glBindVertexArray(emptyArray_);
  glDrawArrays(GL_TRIANGLES, 0, 6);
  glBindVertexArray(0);
}

}  // namespace blz
