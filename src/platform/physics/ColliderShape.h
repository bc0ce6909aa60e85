#pragma once

#include <memory>
#include <vector>

class btCollisionShape;
class btStridingMeshInterface;

namespace blz {

// A Bullet shape together with everything it points into (triangle data, inner shapes of a
// wrapper), so that the whole lives and dies as one.
class ColliderShape {
 public:
  explicit ColliderShape(std::unique_ptr<btCollisionShape> shape);
  ~ColliderShape();
  ColliderShape(const ColliderShape&) = delete;
  ColliderShape& operator=(const ColliderShape&) = delete;

  btCollisionShape* get() const { return shape_.get(); }
  // Keeps parts the shape refers to alive for as long as the shape.
  void keep(std::unique_ptr<btStridingMeshInterface> mesh);
  void keep(std::unique_ptr<btCollisionShape> inner);
  // Puts the shape at `offset` inside a one-child compound (a collider's centre).
  static std::unique_ptr<ColliderShape> offset(std::unique_ptr<ColliderShape> inner,
                                               const float offset[3]);

 private:
  std::vector<std::unique_ptr<btStridingMeshInterface>> meshes_;
  std::vector<std::unique_ptr<btCollisionShape>> inner_;
  std::vector<std::unique_ptr<ColliderShape>> children_;
  std::unique_ptr<btCollisionShape> shape_;  // last: destroyed before what it points into
};

}  // namespace blz
