/*
 * Uploads a mesh once into static GPU buffers and draws many copies of it in one call. The
 * constructor records the per-vertex layout in the vertex array but only switches the per-instance
 * attributes on. bindWithInstances must therefore aim those at a buffer before drawInstanced,
 * which draws from the vertex array bound at that moment.
 */
#include "platform/render/GlMesh.h"

#include <cstdint>

#include "platform/render/MeshInstance.h"

namespace blz {
namespace {

// GL takes a byte offset into the bound buffer in the guise of a pointer; it is not an address to
// read from.
const void* at(std::size_t offset) {
  return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(offset));
}

}  // namespace

GlMesh::GlMesh(const MeshData& data)
    : indexCount_(static_cast<GLsizei>(data.indices.size())),
      boundingRadius_(data.boundingRadius()) {
  glGenVertexArrays(1, &vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glGenBuffers(1, &indexBuffer_);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
               data.vertices.data(), GL_STATIC_DRAW);
  // The vertex array remembers this binding, so it must be bound here; drawInstanced then needs no
  // index buffer of its own.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
               data.indices.data(), GL_STATIC_DRAW);
  const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(MeshVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(MeshVertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(MeshVertex, uv)));
  glEnableVertexAttribArray(10);
  glVertexAttribPointer(10, 1, GL_FLOAT, GL_FALSE, stride, at(offsetof(MeshVertex, occlusion)));
  // Divisor 1 moves these attributes on once per instance rather than once per vertex.
  for (GLuint location = 3; location <= 9; ++location) {
    glEnableVertexAttribArray(location);
    glVertexAttribDivisor(location, 1);
  }
  glBindVertexArray(0);
}

GlMesh::~GlMesh() {
  glDeleteVertexArrays(1, &vertexArray_);
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteBuffers(1, &indexBuffer_);
}

void GlMesh::bindWithInstances(GLuint instanceBuffer, std::size_t offset) const {
  glBindVertexArray(vertexArray_);
  // Each pointer call below captures the buffer bound here, so this has to come first.
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
  const auto stride = static_cast<GLsizei>(sizeof(MeshInstance));
  // A mat4 fills four locations, one per column: column 2 goes to location 5, 32 bytes into the
  // matrix.
  for (GLuint column = 0; column < 4; ++column)
    glVertexAttribPointer(3 + column, 4, GL_FLOAT, GL_FALSE, stride,
                          at(offset + offsetof(MeshInstance, model) + column * sizeof(glm::vec4)));
  glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, stride,
                        at(offset + offsetof(MeshInstance, color)));
  glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, stride,
                        at(offset + offsetof(MeshInstance, emission)));
  glVertexAttribPointer(9, 4, GL_FLOAT, GL_FALSE, stride,
                        at(offset + offsetof(MeshInstance, uvTransform)));
}

void GlMesh::drawInstanced(int count) const {
  glDrawElementsInstanced(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr, count);
}

}  // namespace blz
