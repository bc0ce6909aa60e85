/*
 * Generates vertices and indices for the primitive shapes on the CPU. build() turns a level of
 * detail into ring and segment counts and hands them to one shape's builder, which composes its
 * mesh from quads, grids and discs. Those helpers append, taking the current vertex count as their
 * index base, so several can share one mesh. Triangles wind counter-clockwise seen from the side
 * their normals point to, and a change to a helper's index order or axes must keep that.
 */
#include "platform/render/PrimitiveMeshes.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace blz {
namespace {

// Rings and segments around the axis at each level of detail.
constexpr int kRings[PrimitiveMeshes::kDetailLevels] = {12, 8, 5};
constexpr int kSegments[PrimitiveMeshes::kDetailLevels] = {24, 14, 8};

// `right` and `up` are half-edges: lengths of 0.5 give a side of 1. Their cross product is the
// normal and also fixes the winding, so swapping them turns the face round.
void addQuad(MeshData& mesh, glm::vec3 center, glm::vec3 right, glm::vec3 up) {
  const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
  const glm::vec3 normal = glm::normalize(glm::cross(right, up));
  mesh.vertices.push_back({center - right - up, normal, {0, 0}});
  mesh.vertices.push_back({center + right - up, normal, {1, 0}});
  mesh.vertices.push_back({center + right + up, normal, {1, 1}});
  mesh.vertices.push_back({center - right + up, normal, {0, 1}});
  mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// A grid of (rows+1) x (columns+1) vertices, given per vertex by `at`, joined into quads.
template <class At>
void addGrid(MeshData& mesh, int rows, int columns, At at) {
  const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
  for (int r = 0; r <= rows; ++r)
    for (int c = 0; c <= columns; ++c) mesh.vertices.push_back(at(r, c));
  const auto stride = static_cast<std::uint32_t>(columns + 1);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) {
      // With base 0 and 24 columns the stride is 25, so the cell at r = 1, c = 2 has a = 27, b =
      // 28, d = 52 and e = 53. Row 0 must be the top and columns must run from +z towards +x for
      // these triangles to face outwards.
      const std::uint32_t a = base + r * stride + c, b = a + 1, d = a + stride, e = d + 1;
      mesh.indices.insert(mesh.indices.end(), {a, d, b, b, d, e});
    }
}

// A cap has its own rim vertices because its normals point along y, while the wall's point
// sideways. The rim's last vertex repeats the first, so the final triangle needs no wrap-around: 8
// segments make 9 rim vertices, and the last triangle joins rim 7 to rim 8.
void addDisc(MeshData& mesh, float y, float radius, bool facingUp, int segments) {
  const auto center = static_cast<std::uint32_t>(mesh.vertices.size());
  const glm::vec3 normal(0, facingUp ? 1 : -1, 0);
  mesh.vertices.push_back({{0, y, 0}, normal, {0.5f, 0.5f}});
  for (int s = 0; s <= segments; ++s) {
    const float a = glm::two_pi<float>() * s / segments;
    const float x = std::sin(a), z = std::cos(a);
    mesh.vertices.push_back(
        {{x * radius, y, z * radius}, normal, {0.5f + 0.5f * x, 0.5f + 0.5f * z}});
  }
  for (int s = 0; s < segments; ++s) {
    const std::uint32_t a = center + 1 + s, b = a + 1;
    if (facingUp)
      mesh.indices.insert(mesh.indices.end(), {center, a, b});
    else
      mesh.indices.insert(mesh.indices.end(), {center, b, a});
  }
}

// A point on a unit-radius surface of revolution: angle around y and the ring's height/radius.
MeshVertex ringVertex(float around, float y, float radius, glm::vec3 normal, glm::vec2 uv) {
  return {{std::sin(around) * radius, y, std::cos(around) * radius}, normal, uv};
}

}  // namespace

// Measured from the mesh's origin, not from the middle of its vertices; an empty mesh gives 0. For
// the unit box it is sqrt(0.75), about 0.87.
float MeshData::boundingRadius() const {
  float r2 = 0;
  for (const auto& v : vertices) r2 = std::max(r2, glm::dot(v.position, v.position));
  return std::sqrt(r2);
}

glm::vec3 PrimitiveMeshes::extent(PrimitiveShape shape) {
  switch (shape) {
    case PrimitiveShape::Capsule:
      return {1, 2, 1};
    case PrimitiveShape::Plane:
      return {1, 0, 1};
    case PrimitiveShape::Quad:
      return {1, 1, 0};
    case PrimitiveShape::Box:
    case PrimitiveShape::Sphere:
    case PrimitiveShape::Cylinder:
      break;
  }
  return glm::vec3(1);
}

MeshData PrimitiveMeshes::build(PrimitiveShape shape, int detail) {
  // Out-of-range levels are clamped: -1 builds level 0 and 7 builds level 2.
  const int d = std::clamp(detail, 0, kDetailLevels - 1);
  switch (shape) {
    case PrimitiveShape::Box:
      return box();
    case PrimitiveShape::Sphere:
      return sphere(kRings[d], kSegments[d]);
    case PrimitiveShape::Cylinder:
      return cylinder(kSegments[d]);
    case PrimitiveShape::Capsule:
      // The capsule is cut at its equator, so a ring must lie exactly there, which takes an even
      // count: the coarsest level's 5 becomes 6.
      return capsule(kRings[d] % 2 ? kRings[d] + 1 : kRings[d], kSegments[d]);
    case PrimitiveShape::Plane:
      return plane();
    case PrimitiveShape::Quad:
      return quad();
  }
  return box();
}

MeshData PrimitiveMeshes::box() {
  MeshData mesh;
  const float h = 0.5f;
  addQuad(mesh, {0, 0, h}, {h, 0, 0}, {0, h, 0});    // front (+z)
  addQuad(mesh, {0, 0, -h}, {-h, 0, 0}, {0, h, 0});  // back
  addQuad(mesh, {h, 0, 0}, {0, 0, -h}, {0, h, 0});   // right
  addQuad(mesh, {-h, 0, 0}, {0, 0, h}, {0, h, 0});   // left
  addQuad(mesh, {0, h, 0}, {h, 0, 0}, {0, 0, -h});   // top
  addQuad(mesh, {0, -h, 0}, {h, 0, 0}, {0, 0, h});   // bottom
  return mesh;
}

MeshData PrimitiveMeshes::sphere(int rings, int segments) {
  MeshData mesh;
  // The first and last columns share positions but have u = 0 and u = 1, so a texture closes at
  // the seam instead of running backwards across the last segment.
  addGrid(mesh, rings, segments, [&](int r, int c) {
    const float polar = glm::pi<float>() * r / rings;  // 0 at the top
    const float around = glm::two_pi<float>() * c / segments;
    const glm::vec3 n(std::sin(polar) * std::sin(around), std::cos(polar),
                      std::sin(polar) * std::cos(around));
    return MeshVertex{
        n * 0.5f, n, {static_cast<float>(c) / segments, 1.0f - static_cast<float>(r) / rings}};
  });
  return mesh;
}

MeshData PrimitiveMeshes::cylinder(int segments) {
  MeshData mesh;
  addGrid(mesh, 1, segments, [&](int r, int c) {
    const float around = glm::two_pi<float>() * c / segments;
    const float y = r == 0 ? 0.5f : -0.5f;
    return ringVertex(around, y, 0.5f, {std::sin(around), 0, std::cos(around)},
                      {static_cast<float>(c) / segments, y + 0.5f});
  });
  addDisc(mesh, 0.5f, 0.5f, true, segments);
  addDisc(mesh, -0.5f, 0.5f, false, segments);
  return mesh;
}

MeshData PrimitiveMeshes::capsule(int rings, int segments) {
  // A sphere of diameter 1 whose upper half is lifted by 0.5 and lower half lowered by 0.5; the
  // two middle rings are joined by the straight side.
  MeshData mesh;
  const int half = rings / 2;
  // One extra row, because the equator ring appears twice. With 6 rings, half is 3: rows 3 and 4
  // both give ring 3, lifted to y = 0.5 and lowered to y = -0.5, and the quads between them are
  // the straight side. Row 7 then reaches ring 6, the bottom pole.
  addGrid(mesh, rings + 1, segments, [&](int r, int c) {
    const int ring = r <= half ? r : r - 1;
    const float polar = glm::pi<float>() * ring / rings;
    const float around = glm::two_pi<float>() * c / segments;
    const glm::vec3 n(std::sin(polar) * std::sin(around), std::cos(polar),
                      std::sin(polar) * std::cos(around));
    const float lift = r <= half ? 0.5f : -0.5f;
    glm::vec3 p = n * 0.5f;
    p.y += lift;
    return MeshVertex{p, n, {static_cast<float>(c) / segments, (p.y + 1.0f) / 2.0f}};
  });
  return mesh;
}

MeshData PrimitiveMeshes::plane() {
  MeshData mesh;
  // +x crossed with -z gives +y, so the plane faces up.
  addQuad(mesh, {0, 0, 0}, {0.5f, 0, 0}, {0, 0, -0.5f});
  return mesh;
}

MeshData PrimitiveMeshes::quad() {
  MeshData mesh;
  addQuad(mesh, {0, 0, 0}, {0.5f, 0, 0}, {0, 0.5f, 0});
  return mesh;
}

}  // namespace blz
