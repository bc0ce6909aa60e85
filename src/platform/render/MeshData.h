#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace blz {

struct MeshVertex {
  glm::vec3 position;
  glm::vec3 normal;
  glm::vec2 uv;
  // The share of the sky the vertex sees (baked by the content tools; 1 for the primitives).
  float occlusion = 1;
};

// Triangles on the CPU, counter-clockwise when seen from outside.
struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;
  // The radius of the sphere around the origin that holds every vertex.
  float boundingRadius() const;
};

}  // namespace blz
