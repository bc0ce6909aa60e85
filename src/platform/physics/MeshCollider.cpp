/*
 * Stores a triangle list and builds a Bullet shape from it. Fixed geometry becomes a triangle
 * mesh, while a moving collider becomes the convex hull of its vertices, because Bullet's BVH mesh
 * shape is for static objects. setTriangles() and addBox() call meshChanged() only once both
 * arrays are complete.
 */
#include "platform/physics/MeshCollider.h"

#include <BulletCollision/CollisionShapes/btTriangleMesh.h>
#include <btBulletDynamicsCommon.h>

#include "platform/physics/BulletConvert.h"
#include "platform/physics/ColliderShape.h"

namespace blz {

void MeshCollider::setTriangles(std::vector<glm::vec3> newVertices, std::vector<int> newIndices) {
  vertices = std::move(newVertices);
  indices = std::move(newIndices);
  meshChanged();
}

void MeshCollider::addBox(const glm::vec3& centre, const glm::vec3& size) {
  const int base = static_cast<int>(vertices.size());
  const glm::vec3 h = size * 0.5f;
  // Bits 0, 1 and 2 of the corner number choose the positive x, y and z side: corner 5 is +x, -y,
  // +z.
  for (int i = 0; i < 8; ++i)
    vertices.push_back(centre +
                       glm::vec3(i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z));
  // Two triangles per side, wound to face outwards when the size is positive.
  static constexpr int kFaces[12][3] = {{0, 2, 1}, {1, 2, 3}, {4, 5, 6}, {5, 7, 6},
                                        {0, 1, 4}, {1, 5, 4}, {2, 6, 3}, {3, 6, 7},
                                        {0, 4, 2}, {2, 4, 6}, {1, 3, 5}, {3, 7, 5}};
  for (auto& face : kFaces)
    for (int corner : face) indices.push_back(base + corner);
  meshChanged();
}

std::unique_ptr<ColliderShape> MeshCollider::createShape(const glm::vec3& scale,
                                                         bool moving) const {
  const auto vertexAt = [&](int i) {
    return bullet::toBt(vertices[static_cast<std::size_t>(i)] * scale);
  };
  const int count = static_cast<int>(vertices.size());
  // Fewer than three indices make no triangle, so the vertices are hulled instead, or a single
  // point if there are none.
  if (moving || indices.size() < 3) {
    auto hull = std::make_unique<btConvexHullShape>();
    for (int i = 0; i < count; ++i) hull->addPoint(vertexAt(i), false);
    if (count == 0) hull->addPoint(btVector3(0, 0, 0), false);
    // The points were added without updating the bounds, so they are computed once here.
    hull->recalcLocalAabb();
    return std::make_unique<ColliderShape>(std::move(hull));
  }
  auto mesh = std::make_unique<btTriangleMesh>();
  for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
    const int a = indices[t], b = indices[t + 1], c = indices[t + 2];
    // A triangle with an index out of range is skipped. One or two leftover indices are ignored:
    // seven give two triangles.
    if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
    mesh->addTriangle(vertexAt(a), vertexAt(b), vertexAt(c), false);
  }
  if (mesh->getNumTriangles() == 0) {
    auto hull = std::make_unique<btConvexHullShape>();
    hull->addPoint(btVector3(0, 0, 0));
    return std::make_unique<ColliderShape>(std::move(hull));
  }
  auto shape =
      std::make_unique<ColliderShape>(std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true));
  // The Bullet shape reads its triangles from this mesh, so both must live equally long.
  shape->keep(std::move(mesh));
  return shape;
}

}  // namespace blz
