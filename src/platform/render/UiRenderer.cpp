#include "platform/render/UiRenderer.h"

#include <cmath>
#include <cstdint>

#include "platform/render/ShaderSources.h"
#include "platform/ui/UiDrawList.h"

namespace blz {
namespace {

constexpr std::uint64_t kUnusedFrames = 600;

const void* at(std::size_t offset) {
  return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(offset));
}

bool sameRun(const UiQuad& a, const UiQuad& b) {
  return a.texture == b.texture && a.clip == b.clip;
}

void setSampling() {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace

UiRenderer::UiRenderer(GlApi api) : program_(api, shaders::kUiVertex, shaders::kUiFragment) {
  glGenVertexArrays(1, &vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glGenBuffers(1, &indexBuffer_);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  const auto stride = static_cast<GLsizei>(sizeof(Vertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, u)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, r)));
  glBindVertexArray(0);

  const std::uint8_t white[4] = {255, 255, 255, 255};
  glGenTextures(1, &white_);
  glBindTexture(GL_TEXTURE_2D, white_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  setSampling();
}

UiRenderer::~UiRenderer() {
  for (auto& [id, texture] : textures_) glDeleteTextures(1, &texture.id);
  glDeleteTextures(1, &white_);
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteBuffers(1, &indexBuffer_);
  glDeleteVertexArrays(1, &vertexArray_);
}

void UiRenderer::draw(const UiDrawList& list, int frameHeight, RenderStats& stats) {
  ++frame_;
  if (!list.quads.empty() && list.screenWidth > 0 && list.screenHeight > 0) {
    buildVertices(list);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    glViewport(0, 0, list.screenWidth, list.screenHeight);
    program_.use();
    program_.set("uScreen", glm::vec2(list.screenWidth, list.screenHeight));
    program_.set("uTexture", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vertexArray_);
    for (std::size_t first = 0; first < list.quads.size();) {
      std::size_t end = first + 1;
      while (end < list.quads.size() && sameRun(list.quads[first], list.quads[end])) ++end;
      const UiQuad& q = list.quads[first];
      const GLint clipBottom =
          frameHeight - static_cast<GLint>(std::lround(q.clip.y + q.clip.height));
      glScissor(static_cast<GLint>(std::lround(q.clip.x)), clipBottom,
                static_cast<GLsizei>(std::lround(q.clip.width)),
                static_cast<GLsizei>(std::lround(q.clip.height)));
      glBindTexture(GL_TEXTURE_2D, textureOf(q.texture));
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>((end - first) * 6), GL_UNSIGNED_INT,
                     at(first * 6 * sizeof(std::uint32_t)));
      ++stats.drawCalls;
      ++stats.uiDrawCalls;
      first = end;
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
  }
  dropUnused();
}

void UiRenderer::buildVertices(const UiDrawList& list) {
  vertices_.clear();
  for (const UiQuad& q : list.quads)
    for (int c = 0; c < 4; ++c)
      vertices_.push_back({q.corners[c].x, q.corners[c].y, q.uvs[c].x, q.uvs[c].y, q.color.r,
                           q.color.g, q.color.b, q.color.a});
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
               vertices_.data(), GL_STREAM_DRAW);
  // The index pattern never changes; it only grows with the largest list seen.
  if (list.quads.size() > indexCapacity_) {
    indexCapacity_ = list.quads.size() * 2;
    std::vector<std::uint32_t> indices;
    indices.reserve(indexCapacity_ * 6);
    for (std::uint32_t q = 0; q < indexCapacity_; ++q)
      for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(q * 4 + i);
    glBindVertexArray(vertexArray_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
  }
}

GLuint UiRenderer::textureOf(const UiImage* image) {
  if (!image || image->width <= 0 || image->height <= 0) return white_;
  CachedTexture& cached = textures_[image->id];
  cached.lastUsed = frame_;
  if (cached.id != 0 && cached.revision == image->revision) return cached.id;
  if (cached.id == 0) glGenTextures(1, &cached.id);
  cached.revision = image->revision;
  glBindTexture(GL_TEXTURE_2D, cached.id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image->width, image->height, 0, GL_RGBA,
               GL_UNSIGNED_BYTE, image->pixels.data());
  setSampling();
  return cached.id;
}

void UiRenderer::dropUnused() {
  std::erase_if(textures_, [this](auto& item) {
    if (frame_ - item.second.lastUsed < kUnusedFrames) return false;
    glDeleteTextures(1, &item.second.id);
    return true;
  });
}

}  // namespace blz
