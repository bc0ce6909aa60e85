#pragma once

#include <cstddef>

#include <epoxy/gl.h>

#include "platform/render/MeshData.h"

namespace blz {

// One mesh in GPU memory (vertex array, vertex and index buffers), drawn instanced with the
// per-instance attributes read from a separate buffer at a given offset.
class GlMesh {
 public:
  explicit GlMesh(const MeshData& data);
  ~GlMesh();
  GlMesh(const GlMesh&) = delete;
  GlMesh& operator=(const GlMesh&) = delete;

  // Binds the vertex array and points the instance attributes (locations 3-9: model matrix,
  // colour, emission, uv transform) at `offset` bytes into `instanceBuffer`.
  void bindWithInstances(GLuint instanceBuffer, std::size_t offset) const;
  void drawInstanced(int count) const;
  float boundingRadius() const { return boundingRadius_; }

 private:
  GLuint vertexArray_ = 0;
  GLuint vertexBuffer_ = 0;
  GLuint indexBuffer_ = 0;
  GLsizei indexCount_ = 0;
  float boundingRadius_ = 0;
};

}  // namespace blz
