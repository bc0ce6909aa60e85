/*
 * Carries a frame through a chain of offscreen targets to the window. begin() binds and clears the
 * scene target, the caller draws into it, and present() extracts the bright parts at reduced size,
 * blurs them along x and then y between two small targets, combines them with the scene in an
 * 8-bit target and smooths that into framebuffer 0. begin() has to run before present(), because
 * it allocates the targets and sets the sizes present() divides by. GL must still be usable when
 * the object is destroyed.
 */
#include "platform/render/PostProcess.h"

#include <algorithm>
#include <stdexcept>

#include <glm/vec2.hpp>

#include "platform/render/ShaderSources.h"

namespace blz {
namespace {

// The glow is blurred at a quarter of the scene's width and height: wide, soft and cheap.
constexpr int kGlowDivisor = 4;

// Passing no data leaves the pixels undefined, so a target must be cleared or drawn over before it
// is sampled. The linear filter matters: GL's default minifying filter wants mipmaps, and without
// them the texture would be incomplete. Clamping stops the blur from fetching light from the
// opposite edge.
void texture2d(GLuint id, const Screen& size, GLint format, GLenum type) {
  glBindTexture(GL_TEXTURE_2D, id);
  glTexImage2D(GL_TEXTURE_2D, 0, format, size.width, size.height, 0, GL_RGBA, type, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace

PostProcess::PostProcess(GlApi api)
    : bright_(api, shaders::kPresentVertex, shaders::kGlowBrightFragment),
      blur_(api, shaders::kPresentVertex, shaders::kGlowBlurFragment),
      tone_(api, shaders::kPresentVertex, shaders::kToneFragment),
      smooth_(api, shaders::kPresentVertex, shaders::kEdgeSmoothFragment) {
  // A core profile refuses to draw without a vertex array bound, even one with no attributes set
  // up.
  glGenVertexArrays(1, &emptyArray_);
}

PostProcess::~PostProcess() {
  release();
  glDeleteVertexArrays(1, &emptyArray_);
}

PostProcess::Target PostProcess::makeTarget(const Screen& size, bool wide, GLuint depth) {
  Target t;
  glGenFramebuffers(1, &t.framebuffer);
  glGenTextures(1, &t.color);
  glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
  // The target only borrows the depth buffer: releaseTarget() leaves it alone and release()
  // deletes it.
  if (depth) glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
  // Half floats where the driver draws into them (every desktop GL 3.3; OpenGL ES with an
  // extension), else display range: the glow then starts from emission alone.
  bool complete = false;
  if (wide) {
    texture2d(t.color, size, GL_RGBA16F, GL_HALF_FLOAT);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
    complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  }
  // Also reached when the driver refused the half-float format; the same texture then gets 8-bit
  // storage and is attached again.
  if (!complete) {
    texture2d(t.color, size, GL_RGBA8, GL_UNSIGNED_BYTE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
    complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  }
  glBindTexture(GL_TEXTURE_2D, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!complete) {
    releaseTarget(t);
    throw std::runtime_error("the driver refuses a post-processing target of this size");
  }
  return t;
}

void PostProcess::releaseTarget(Target& target) {
  if (target.framebuffer) glDeleteFramebuffers(1, &target.framebuffer);
  if (target.color) glDeleteTextures(1, &target.color);
  target = {};
}

void PostProcess::release() {
  releaseTarget(scene_);
  releaseTarget(toned_);
  for (Target& t : glow_) releaseTarget(t);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
  depth_ = 0;
  size_ = glowSize_ = {0, 0};
}

void PostProcess::allocate(const Screen& size) {
  release();
  glGenRenderbuffers(1, &depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.width, size.height);
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
  // A 1280x720 scene gets a 320x180 glow; a side under 4 pixels would divide to 0, so it is held
  // at 1.
  glowSize_ = {std::max(1, size.width / kGlowDivisor), std::max(1, size.height / kGlowDivisor)};
  try {
    scene_ = makeTarget(size, true, depth_);
    for (Target& t : glow_) t = makeTarget(glowSize_, true);
    toned_ = makeTarget(size, false);
  } catch (...) {
    release();
    throw;
  }
  // Set last, so a failed allocation leaves 0x0 and the next begin() tries again.
  size_ = size;
}

void PostProcess::begin(const Screen& size) {
  if (size.width != size_.width || size.height != size_.height) allocate(size);
  glBindFramebuffer(GL_FRAMEBUFFER, scene_.framebuffer);
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, size.width, size.height);
  // glClear obeys the scissor box and the depth mask, so both are reset before it.
  glDepthMask(GL_TRUE);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// `source` must not be the texture attached to `into`: reading a texture while drawing into it is
// undefined, which is why the blur alternates between two glow targets.
void PostProcess::pass(GlProgram& program, const Target& into, const Screen& size, GLuint source) {
  glBindFramebuffer(GL_FRAMEBUFFER, into.framebuffer);
  glViewport(0, 0, size.width, size.height);
  program.use();
  program.set("uSource", 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, source);
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

void PostProcess::present(const Screen& window) {
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(emptyArray_);
  const glm::vec2 sceneTexel(1.0f / static_cast<float>(size_.width),
                             1.0f / static_cast<float>(size_.height));
  const glm::vec2 glowTexel(1.0f / static_cast<float>(glowSize_.width),
                            1.0f / static_cast<float>(glowSize_.height));
  bright_.use();
  bright_.set("uTexel", sceneTexel);
  bright_.set("uGlow", glm::vec2(kGlowFrom, kGlowFull));
  pass(bright_, glow_[0], glowSize_, scene_.color);
  blur_.use();
  blur_.set("uStep", glm::vec2(glowTexel.x, 0));
  pass(blur_, glow_[1], glowSize_, glow_[0].color);
  blur_.use();
  blur_.set("uStep", glm::vec2(0, glowTexel.y));
  pass(blur_, glow_[0], glowSize_, glow_[1].color);
  tone_.use();
  tone_.set("uGlowTexture", 1);
  // Bound on unit 1 before pass(), which switches to unit 0 and leaves this binding in place.
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, glow_[0].color);
  pass(tone_, toned_, size_, scene_.color);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, 0);
  smooth_.use();
  smooth_.set("uTexel", sceneTexel);
  // An empty Target means framebuffer 0, the window. The viewport is now the window's, so a
  // smaller scene is stretched in this pass.
  pass(smooth_, Target{}, window, toned_.color);
  glBindVertexArray(0);
}

}  // namespace blz
