#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"

namespace blz {

class ColliderShape;
class RigidBody;

// Base of every collider. A collider on an object with a rigid body, or below one, is part of
// that body's shape; a trigger never pushes anything and only reports who is inside it; any
// other collider is fixed level geometry (it may still be moved by setting its object's pose).
// The collider's object's layer decides what it meets (see CollisionMatrix). Changes to the
// fields below take effect at the next physics step.
class Collider : public Behaviour {
 public:
  // A trigger volume: nothing collides with it, it only reports who is inside.
  bool passThrough = false;
  // Offset of the shape from the object's origin, in the object's local axes (scaled).
  glm::vec3 center{0};
  // Surface friction (0 ice .. 1 rubber) and bounciness (0 .. 1). A rigid body takes the
  // values of its first collider.
  float friction = 0.5f;
  float bounciness = 0;

  // The rigid body this collider belongs to: the nearest one on its object or a parent.
  RigidBody* attachedBody() const;

  // For the physics world: the Bullet shape at the given world scale, without the centre;
  // `moving` when it is part of a rigid body.
  virtual std::unique_ptr<ColliderShape> createShape(const glm::vec3& scale, bool moving) const = 0;
  // The numbers that define the shape; the world rebuilds it when they change.
  using ShapeParams = std::array<float, 4>;
  virtual ShapeParams shapeParams() const = 0;
  // Nonzero while the collider is in a physics world.
  std::uint32_t physicsId() const { return physicsId_; }

  void onEnable() override;
  void onDisable() override;

 protected:
  // For the setters of a shape: queries see the change at once, not only from the next step.
  void shapeChanged();

 private:
  friend class ProxyRegistry;
  std::uint32_t physicsId_ = 0;
};

}  // namespace blz
