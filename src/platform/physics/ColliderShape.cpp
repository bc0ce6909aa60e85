/*
 * Owns a Bullet shape with the data it refers to, and can wrap one to displace it.
 */
#include "platform/physics/ColliderShape.h"

#include <btBulletDynamicsCommon.h>

namespace blz {

ColliderShape::ColliderShape(std::unique_ptr<btCollisionShape> shape) : shape_(std::move(shape)) {}

// Defined here because the header only forward-declares the Bullet types, and deleting them needs
// the full definitions.
ColliderShape::~ColliderShape() = default;

void ColliderShape::keep(std::unique_ptr<btStridingMeshInterface> mesh) {
  meshes_.push_back(std::move(mesh));
}

void ColliderShape::keep(std::unique_ptr<btCollisionShape> inner) {
  inner_.push_back(std::move(inner));
}

std::unique_ptr<ColliderShape> ColliderShape::offset(std::unique_ptr<ColliderShape> inner,
                                                     const float offset[3]) {
  auto compound = std::make_unique<btCompoundShape>(false, 1);
  btTransform at = btTransform::getIdentity();
  at.setOrigin(btVector3(offset[0], offset[1], offset[2]));
  compound->addChildShape(at, inner->get());
  auto wrapper = std::make_unique<ColliderShape>(std::move(compound));
  // The compound holds only a plain pointer to the child. Moving the owner leaves that address
  // unchanged.
  wrapper->children_.push_back(std::move(inner));
  return wrapper;
}

}  // namespace blz
