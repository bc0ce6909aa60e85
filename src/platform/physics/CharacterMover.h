#pragma once

#include <cstdint>
#include <vector>

#include "platform/physics/Collider.h"

namespace blz {

struct QueryFilter;

// A kinematic capsule for walkers (people, animals): move() slides it along what it meets
// instead of passing through, and reports collisions with solid colliders to the behaviours of
// both sides (enter on the first move that touches, stay on each further move that does, leave
// on the first that does not). Triggers notice it like any body. It stands upright; `center`
// is the middle of the capsule relative to the object's origin.
class CharacterMover : public Collider {
 public:
  float radius = 0.5f;
  float height = 2;          // overall, caps included
  float surfaceGap = 0.02f;  // the gap it keeps from surfaces
  float steepestSlope = 45;  // degrees; steeper ground is a wall

  struct MoveResult {
    bool below = false;  // stands on ground
    bool sides = false;  // touched a wall
    bool above = false;  // touched a ceiling
  };

  // Moves the object by `motion` metres (world axes) at once.
  MoveResult move(const glm::vec3& motion);
  bool onGround() const { return grounded_; }
  // Of the last move, metres per second over the frame (or physics step) it ran in.
  glm::vec3 velocity() const { return velocity_; }

  std::unique_ptr<ColliderShape> createShape(const glm::vec3& scale, bool moving) const override;
  ShapeParams shapeParams() const override { return {radius, height, 0, 0}; }
  void onDisable() override;

 private:
  struct Touch {
    std::uint32_t collider;
    glm::vec3 point, normal;
  };
  void pushOut(glm::vec3& at, const QueryFilter& filter);
  void report(const std::vector<Touch>& touches);

  glm::vec3 velocity_{0};
  bool grounded_ = false;
  std::vector<std::uint32_t> touching_;
};

}  // namespace blz
