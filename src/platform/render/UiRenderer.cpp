#include "platform/render/UiRenderer.h"

#include <algorithm>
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
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, texture)));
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
    buildRuns(list);
    uploadVertices();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    glViewport(0, 0, list.screenWidth, list.screenHeight);
    program_.use();
    program_.set("uScreen", glm::vec2(list.screenWidth, list.screenHeight));
    const GLint units[kTextureUnits] = {0, 1, 2, 3, 4, 5, 6, 7};
    glUniform1iv(program_.uniform("uTextures"), kTextureUnits, units);
    glBindVertexArray(vertexArray_);
    for (const Run& run : runs_) {
      const GLint clipBottom =
          frameHeight - static_cast<GLint>(std::lround(run.clip.y + run.clip.height));
      glScissor(static_cast<GLint>(std::lround(run.clip.x)), clipBottom,
                static_cast<GLsizei>(std::lround(run.clip.width)),
                static_cast<GLsizei>(std::lround(run.clip.height)));
      for (std::size_t unit = 0; unit < kTextureUnits; ++unit) {
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
        glBindTexture(GL_TEXTURE_2D, unit < run.textures.size() ? run.textures[unit] : white_);
      }
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>((run.end - run.first) * 6), GL_UNSIGNED_INT,
                     at(run.first * 6 * sizeof(std::uint32_t)));
      ++stats.drawCalls;
      ++stats.uiDrawCalls;
    }
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
  }
  dropUnused();
}

void UiRenderer::buildRuns(const UiDrawList& list) {
  runs_.clear();
  vertices_.clear();
  for (std::size_t i = 0; i < list.quads.size(); ++i) {
    const UiQuad& q = list.quads[i];
    const GLuint texture = textureOf(q.texture);
    Run* run = runs_.empty() || !(runs_.back().clip == q.clip) ? nullptr : &runs_.back();
    std::size_t unit = 0;
    if (run) {
      unit = static_cast<std::size_t>(
          std::find(run->textures.begin(), run->textures.end(), texture) - run->textures.begin());
      if (unit == run->textures.size()) {
        if (unit < kTextureUnits)
          run->textures.push_back(texture);
        else
          run = nullptr;
      }
    }
    if (!run) {
      run = &runs_.emplace_back(Run{i, i, {texture}, q.clip});
      unit = 0;
    }
    run->end = i + 1;
    for (int c = 0; c < 4; ++c)
      vertices_.push_back({q.corners[c].x, q.corners[c].y, q.uvs[c].x, q.uvs[c].y, q.color.r,
                           q.color.g, q.color.b, q.color.a, static_cast<float>(unit)});
  }
}

void UiRenderer::uploadVertices() {
  const std::size_t quads = vertices_.size() / 4;
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
               vertices_.data(), GL_STREAM_DRAW);
  // The index pattern never changes; it only grows with the largest list seen.
  if (quads > indexCapacity_) {
    indexCapacity_ = quads * 2;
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
