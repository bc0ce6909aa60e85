#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include <epoxy/gl.h>

#include "platform/render/GlProgram.h"
#include "platform/render/RenderStats.h"
#include "platform/render/Window.h"
#include "platform/ui/UiDrawList.h"

namespace blz {

// Draws the UI's draw list over the frame with one shader: a run of quads with the same clip
// rectangle and at most kTextureUnits different pictures goes out in one call. Keeps one GPU
// texture per UI image id, uploaded again when the image's revision changes and dropped when the
// image has not been drawn for a while.
class UiRenderer {
 public:
  explicit UiRenderer(GlApi api);
  ~UiRenderer();
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;

  static constexpr int kTextureUnits = 8;

  void draw(const UiDrawList& list, int frameHeight, RenderStats& stats);

 private:
  struct Vertex {
    float x, y, u, v;
    float r, g, b, a;
    float texture;  // which of the run's bound textures
  };
  // Quads [first, end) share a clip and use `textures` (unit i holds textures[i]).
  struct Run {
    std::size_t first = 0;
    std::size_t end = 0;
    std::vector<GLuint> textures;
    UiPixelRect clip;
  };
  struct CachedTexture {
    GLuint id = 0;
    std::uint64_t revision = 0;
    std::uint64_t lastUsed = 0;
  };
  void buildRuns(const UiDrawList& list);
  void uploadVertices();
  GLuint textureOf(const UiImage* image);
  void dropUnused();

  GlProgram program_;
  GLuint vertexArray_ = 0;
  GLuint vertexBuffer_ = 0;
  GLuint indexBuffer_ = 0;
  GLuint white_ = 0;
  std::size_t indexCapacity_ = 0;
  std::vector<Vertex> vertices_;
  std::vector<Run> runs_;
  std::unordered_map<std::uint64_t, CachedTexture> textures_;
  std::uint64_t frame_ = 0;
};

}  // namespace blz
