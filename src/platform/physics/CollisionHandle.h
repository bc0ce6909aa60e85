#pragma once

#include <cstdint>
#include <vector>

namespace blz {

// What one Bullet collision object stands for; it is the object's user pointer.
struct CollisionHandle {
  enum class Kind { Static, Trigger, Body, Mover };
  Kind kind = Kind::Static;
  std::uint32_t colliderId = 0;  // the collider of a one-collider object
  std::uint32_t ownerId = 0;     // the rigid body or mover it moves with; 0 for level geometry
  // A rigid body's compound: the collider id of each child shape, by child index.
  const std::vector<std::uint32_t>* children = nullptr;
  int layer = 0;
  bool movedByCode = false;  // a body moved only by its object's pose

  bool trigger() const { return kind == Kind::Trigger; }
  // Moves during play (a body, a mover, or a trigger carried by one).
  bool moving() const { return kind == Kind::Body || kind == Kind::Mover || ownerId != 0; }
  bool empty() const { return children && children->empty(); }
  // The collider behind a contact point or ray hit on child `childIndex` (compounds).
  std::uint32_t colliderAt(int childIndex) const {
    if (!children) return colliderId;
    if (childIndex < 0 || static_cast<std::size_t>(childIndex) >= children->size())
      return children->empty() ? 0 : children->front();
    return (*children)[static_cast<std::size_t>(childIndex)];
  }
};

}  // namespace blz
