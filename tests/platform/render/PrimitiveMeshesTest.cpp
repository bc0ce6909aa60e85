/*
 * Builds each primitive shape and checks that its triangles face outwards, that it has the
 * expected size, and that it fits the bounding radius the draw plan assumes. One parameterised
 * test runs once per shape listed at the end, so a new shape needs an entry there to be covered.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/render/DrawPlan.h"
#include "platform/render/PrimitiveMeshes.h"

using blz::PrimitiveShape;

namespace {

struct ShapeCase {
  PrimitiveShape shape;
  glm::vec3 halfExtent;  // of the bounding box
};

class PrimitiveMeshesTest : public ::testing::TestWithParam<ShapeCase> {};

// Back faces are culled, so every triangle must wind counter-clockwise seen from outside: its
// geometric normal agrees with the vertex normals and points away from the centre.
TEST_P(PrimitiveMeshesTest, TrianglesFaceOutwardsAndFitTheUnitSize) {
  const ShapeCase c = GetParam();
  const blz::MeshData mesh = blz::PrimitiveMeshes::build(c.shape);
  // An empty mesh would pass the loop below without checking anything.
  ASSERT_FALSE(mesh.indices.empty());
  ASSERT_EQ(mesh.indices.size() % 3, 0u);
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto& a = mesh.vertices[mesh.indices[i]];
    const auto& b = mesh.vertices[mesh.indices[i + 1]];
    const auto& d = mesh.vertices[mesh.indices[i + 2]];
    const glm::vec3 face = glm::cross(b.position - a.position, d.position - a.position);
    // Two corners coincide there, so the triangle has no area and its normal no direction.
    if (glm::length(face) < 1e-7f) continue;  // the pole rows of a sphere
    EXPECT_GT(glm::dot(face, a.normal + b.normal + d.normal), 0) << "triangle " << i / 3;
    // A flat shape lies in a plane through the origin, where this dot product would be zero; only
    // its vertex normals can tell its front.
    if (!blz::PrimitiveMeshes::isFlat(c.shape)) {
      const glm::vec3 centre = (a.position + b.position + d.position) / 3.0f;
      EXPECT_GT(glm::dot(face, centre), 0) << "triangle " << i / 3;
    }
  }
  // Largest absolute coordinate on each axis, to compare with the half extents.
  glm::vec3 extent(0);
  for (const auto& v : mesh.vertices) extent = glm::max(extent, glm::abs(v.position));
  EXPECT_NEAR(extent.x, c.halfExtent.x, 1e-4f);
  EXPECT_NEAR(extent.y, c.halfExtent.y, 1e-4f);
  EXPECT_NEAR(extent.z, c.halfExtent.z, 1e-4f);
  // A mesh reaching beyond the plan's radius for its shape would stick out of the sphere the plan
  // takes it to fill.
  EXPECT_LE(mesh.boundingRadius(), blz::DrawPlan::boundingRadius(c.shape));
}

INSTANTIATE_TEST_SUITE_P(Shapes, PrimitiveMeshesTest,
                         ::testing::Values(ShapeCase{PrimitiveShape::Box, {0.5f, 0.5f, 0.5f}},
                                           ShapeCase{PrimitiveShape::Sphere, {0.5f, 0.5f, 0.5f}},
                                           ShapeCase{PrimitiveShape::Cylinder, {0.5f, 0.5f, 0.5f}},
                                           ShapeCase{PrimitiveShape::Capsule, {0.5f, 1.0f, 0.5f}},
                                           ShapeCase{PrimitiveShape::Plane, {0.5f, 0.0f, 0.5f}},
                                           ShapeCase{PrimitiveShape::Quad, {0.5f, 0.5f, 0.0f}}));

}  // namespace
