/*
 * Turns a UI draw list into as few draw calls as its order allows. Each draw first has buildRuns
 * place the pictures and write four vertices per quad, then uploadVertices send them, and last
 * issues one indexed call per run under that run's clip rectangle. All placing is finished before
 * the first call, which is why the atlas can be emptied and the runs rebuilt within a frame.
 * Textures kept outside the atlas are aged by a counter of draw calls. The GL context must be
 * current throughout, destructor included.
 */
#include "platform/render/UiRenderer.h"

#include <cmath>
#include <cstdint>

#include "platform/render/ShaderSources.h"

namespace blz {
namespace {

// Counted in calls to draw, not in seconds.
constexpr std::uint64_t kUnusedFrames = 600;

const void* at(std::size_t offset) {
  return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(offset));
}

// Tells a picture that can never fit from an atlas that is merely full, since place returns none
// for both. The 2 must match the border UiAtlas adds on both sides, so the largest side is 2046.
bool fitsAtlas(const UiImage& image) {
  return image.width + 2 <= UiAtlas::kSize && image.height + 2 <= UiAtlas::kSize;
}

}  // namespace

UiRenderer::UiRenderer(GlApi api)
    : program_(api, shaders::kUiVertex, shaders::kUiFragment), white_(1, 1) {
  white_.pixels = {255, 255, 255, 255};
  glGenVertexArrays(1, &vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glGenBuffers(1, &indexBuffer_);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  // The vertex array records this binding, so binding the array later brings the index buffer with
  // it.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  const auto stride = static_cast<GLsizei>(sizeof(Vertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, u)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, r)));
  glBindVertexArray(0);
}

UiRenderer::~UiRenderer() {
  for (auto& [id, texture] : ownTextures_) glDeleteTextures(1, &texture.id);
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteBuffers(1, &indexBuffer_);
  glDeleteVertexArrays(1, &vertexArray_);
}

void UiRenderer::draw(const UiDrawList& list, int frameHeight, RenderStats& stats) {
  // Advances for an empty list too, so textures of its own that the UI stopped drawing still age
  // and get dropped.
  ++frame_;
  if (!list.quads.empty() && list.screenWidth > 0 && list.screenHeight > 0) {
    // The first pass may stop at a full atlas after emptying it. The second starts from that empty
    // atlas and always completes, because it gives what still does not fit a separate texture.
    if (!buildRuns(list, false)) buildRuns(list, true);
    uploadVertices();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // The source factor is one because the colours are already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    glViewport(0, 0, list.screenWidth, list.screenHeight);
    program_.use();
    program_.set("uScreen", glm::vec2(list.screenWidth, list.screenHeight));
    program_.set("uTexture", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vertexArray_);
    for (const Run& run : runs_) {
      // Clip rectangles count down from the top, GL scissors up from the bottom: in a frame 720
      // high, a clip at y 100 with height 50 has its bottom edge at 570.
      const GLint clipBottom =
          frameHeight - static_cast<GLint>(std::lround(run.clip.y + run.clip.height));
      glScissor(static_cast<GLint>(std::lround(run.clip.x)), clipBottom,
                static_cast<GLsizei>(std::lround(run.clip.width)),
                static_cast<GLsizei>(std::lround(run.clip.height)));
      glBindTexture(GL_TEXTURE_2D, run.texture);
      // Six indices per quad, four bytes each: a run from quad 10 up to but not including 12 draws
      // 12 indices from byte 240.
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>((run.end - run.first) * 6), GL_UNSIGNED_INT,
                     at(run.first * 6 * sizeof(std::uint32_t)));
      ++stats.drawCalls;
      ++stats.uiDrawCalls;
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
  }
  dropUnused();
}

bool UiRenderer::buildRuns(const UiDrawList& list, bool lastTry) {
  runs_.clear();
  vertices_.clear();
  for (std::size_t i = 0; i < list.quads.size(); ++i) {
    const UiQuad& q = list.quads[i];
    // A quad without a usable picture samples the single white pixel, which leaves its plain
    // colour and keeps empty pictures away from the atlas.
    const UiImage& image =
        q.texture && q.texture->width > 0 && q.texture->height > 0 ? *q.texture : white_;
    GLuint texture = atlas_.texture();
    UiAtlas::Placement place;
    if (auto placed = fitsAtlas(image) ? atlas_.place(image) : std::nullopt) {
      place = *placed;
    } else if (fitsAtlas(image) && !lastTry) {
      atlas_.clear();
      return false;
    } else {
      // place keeps its default offset 0 and scale 1 here, so the quad's uvs cover the separate
      // texture unchanged.
      texture = ownTexture(image);
    }
    // Only the latest run can be extended. Joining an earlier one would change the painting order
    // of overlapping quads.
    if (runs_.empty() || runs_.back().texture != texture || !(runs_.back().clip == q.clip))
      runs_.push_back({i, i, texture, q.clip});
    runs_.back().end = i + 1;
    for (int c = 0; c < 4; ++c) {
      const glm::vec2 uv = place.offset + q.uvs[c] * place.scale;
      vertices_.push_back(
          {q.corners[c].x, q.corners[c].y, uv.x, uv.y, q.color.r, q.color.g, q.color.b, q.color.a});
    }
  }
  return true;
}

void UiRenderer::uploadVertices() {
  const std::size_t quads = vertices_.size() / 4;
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
               vertices_.data(), GL_STREAM_DRAW);
  // The index pattern never changes; it only grows with the largest list seen.
  if (quads > indexCapacity_) {
    // Doubling the need keeps regrowth rare: 100 quads give room for 200, or 1200 indices. Quad 1
    // uses vertices 4, 5, 6 and 4, 6, 7.
    indexCapacity_ = quads * 2;
    std::vector<std::uint32_t> indices;
    indices.reserve(indexCapacity_ * 6);
    for (std::uint32_t q = 0; q < indexCapacity_; ++q)
      for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(q * 4 + i);
    // The index buffer is reached through the vertex array, so that must be bound before the data
    // is sent.
    glBindVertexArray(vertexArray_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
  }
}

GLuint UiRenderer::ownTexture(const UiImage& image) {
  OwnTexture& own = ownTextures_[image.id];
  // Set before the early return, or an unchanged texture would be dropped while still in use.
  own.lastUsed = frame_;
  if (own.id != 0 && own.revision == image.revision) return own.id;
  if (own.id == 0) glGenTextures(1, &own.id);
  own.revision = image.revision;
  glBindTexture(GL_TEXTURE_2D, own.id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               image.pixels.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return own.id;
}

void UiRenderer::dropUnused() {
  std::erase_if(ownTextures_, [this](auto& item) {
    // A texture last used 599 draws ago stays, one at 600 goes. Its GL name is deleted here
    // because erasing the entry does not free it.
    if (frame_ - item.second.lastUsed < kUnusedFrames) return false;
    glDeleteTextures(1, &item.second.id);
    return true;
  });
}

}  // namespace blz
