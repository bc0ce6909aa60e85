#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include <epoxy/gl.h>

#include "platform/render/GlProgram.h"
#include "platform/render/RenderStats.h"
#include "platform/render/UiAtlas.h"
#include "platform/render/Window.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiImage.h"

namespace blz {

// Draws the UI's draw list over the frame with one shader. Pictures live in one atlas
// texture, so a run of quads with the same clip rectangle goes out in one call; a picture too
// large for the atlas gets a texture of its own (and a call of its own), kept while it is drawn.
class UiRenderer {
 public:
  explicit UiRenderer(GlApi api);
  ~UiRenderer();
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;

  void draw(const UiDrawList& list, int frameHeight, RenderStats& stats);

 private:
  struct Vertex {
    float x, y, u, v;
    float r, g, b, a;
  };
  struct Run {
    std::size_t first = 0;
    std::size_t end = 0;
    GLuint texture = 0;
    UiPixelRect clip;
  };
  struct OwnTexture {
    GLuint id = 0;
    std::uint64_t revision = 0;
    std::uint64_t lastUsed = 0;
  };
  // False when the atlas filled up on the way (it has been emptied: build again).
  bool buildRuns(const UiDrawList& list, bool lastTry);
  void uploadVertices();
  GLuint ownTexture(const UiImage& image);
  void dropUnused();

  GlProgram program_;
  UiAtlas atlas_;
  UiImage white_;
  GLuint vertexArray_ = 0;
  GLuint vertexBuffer_ = 0;
  GLuint indexBuffer_ = 0;
  std::size_t indexCapacity_ = 0;
  std::vector<Vertex> vertices_;
  std::vector<Run> runs_;
  std::unordered_map<std::uint64_t, OwnTexture> ownTextures_;
  std::uint64_t frame_ = 0;
};

}  // namespace blz
