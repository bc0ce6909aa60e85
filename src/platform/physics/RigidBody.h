#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"

class btRigidBody;

namespace blz {

enum class PushKind {
  Steady,              // newtons, spread over the physics step
  SteadyIgnoringMass,  // metres per second squared
  Sudden,              // newton seconds, at once
  SuddenIgnoringMass,  // metres per second, at once
};

// A simulated body made of the colliders on its object and on children without a body of
// their own. Gravity, forces and contacts move it, and its motion moves its object; setting
// the object's position or rotation from code teleports the body (its velocity is kept).
// Public fields may be changed at any time; they are applied at the next physics step.
class RigidBody : public Behaviour {
 public:
  float mass = 1;  // kilograms
  // Linear drag: each physics step the velocity is multiplied by max(0, 1 - drag * step), so 0
  // is free flight, 10 holds a body firmly and 50 or more stops it within one step.
  float drag = 0;
  float spinDrag = 0.05f;  // the same for spin
  bool fallsUnderGravity = true;
  // Moved only by its object's pose (scripts, animation); pushes dynamic bodies away.
  bool movedByCode = false;
  // No turning from contacts, torques or spin; may be switched at any time.
  bool freezeRotation = false;
  // Centre of mass relative to the object's origin, in its local axes.
  glm::vec3 centerOfMass{0};

  // Metres per second in world axes. Takes effect at once, also before the first step.
  glm::vec3 velocity() const;
  void setVelocity(const glm::vec3& velocity);
  // Radians per second about world axes.
  glm::vec3 angularVelocity() const;
  void setAngularVelocity(const glm::vec3& velocity);
  // The velocity of the body's material at a world point.
  glm::vec3 velocityAtPoint(const glm::vec3& point) const;
  void addForce(const glm::vec3& force, PushKind mode = PushKind::Steady);
  void addForceAt(const glm::vec3& force, const glm::vec3& point, PushKind mode = PushKind::Steady);
  void addTorque(const glm::vec3& torque, PushKind mode = PushKind::Steady);

  // The Bullet body while this one is in a physics world, else null (vehicle module).
  btRigidBody* bulletBody() const { return body_; }
  std::uint32_t physicsId() const { return physicsId_; }

  void onEnable() override;
  void onDisable() override;

 private:
  friend class ProxyRegistry;
  btRigidBody* body_ = nullptr;
  std::uint32_t physicsId_ = 0;
  glm::vec3 pendingVelocity_{0};
  glm::vec3 pendingAngularVelocity_{0};
};

}  // namespace blz
