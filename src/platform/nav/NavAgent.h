#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"
#include "platform/nav/NavAreas.h"

struct dtCrowdAgent;

namespace blz {

class NavigationSystem;

// Walks its object over the navigation mesh: towards a destination, round obstacles and other
// agents, accelerating up to its speed and turning to face where it goes. The object's position
// is the agent's feet (plus `heightAboveMesh`); moving the object from code places the agent there.
// Agents move in the engine's frame update (step 8b); they need a NavigationSystem.
class NavAgent : public Behaviour {
 public:
  float speed = 3.5f;         // m/s
  float acceleration = 8.0f;  // m/s²
  float turnSpeed = 120.0f;   // degrees per second of turning
  // It stops once the route left to its destination is this short.
  float stoppingDistance = 0.0f;
  float radius = 0.5f;
  float height = 2.0f;
  float heightAboveMesh = 0.0f;  // height of the object's origin above the mesh
  int areaMask = kAllNavAreas;
  bool turnsToFace = true;
  bool avoidOthers = true;

  // Starts walking to the point of the mesh nearest `target`; false when the agent is off the
  // mesh or there is no mesh near the target.
  bool sendTo(const glm::vec3& target);
  const glm::vec3& destination() const { return destination_; }
  // Metres along the route to the destination; 0 without one.
  float remainingDistance() const { return remaining_; }
  // Walking (or about to) towards a destination it has not reached.
  bool hasPath() const { return hasDestination_ && !arrived_ && joined(); }
  // Stop halts it where it is and keeps the destination; resume walks on.
  void stop();
  void resume();
  bool stopped() const { return stopped_; }
  // Forgets the destination and stands still.
  void clearDestination();
  bool isOnMesh() const;
  glm::vec3 velocity() const;
  // Places the agent (and its object) at the mesh point nearest `position`.
  bool placeAt(const glm::vec3& position);

  void onEnable() override;
  void onDisable() override;

  // Internal to the NavigationSystem.
  void joinCrowd();
  void forgetCrowd() { slot_ = -1; }
  void beforeCrowdUpdate();
  void afterCrowdUpdate(float seconds);

 private:
  bool joined() const { return system_ && slot_ >= 0; }
  glm::vec3 feet() const;
  glm::vec3 ground(const dtCrowdAgent& agent) const;
  void placeObject(const glm::vec3& feet);
  void followObjectIfMoved();
  void leaveCrowd();
  bool requestMove();
  void haltInCrowd();
  void turnTowards(const glm::vec3& velocity, float seconds);
  void updateRemaining();

  NavigationSystem* system_ = nullptr;
  int slot_ = -1;
  glm::vec3 destination_{0};
  glm::vec3 target_{0};  // the destination snapped to the mesh
  float remaining_ = 0;
  bool hasDestination_ = false;
  bool arrived_ = false;
  bool stopped_ = false;
  glm::vec3 written_{0};  // where we last put the object
  struct Params {
    float speed, acceleration, radius, height;
    int areaMask;
    bool avoidOthers;
    bool operator==(const Params&) const = default;
  };
  Params params() const { return {speed, acceleration, radius, height, areaMask, avoidOthers}; }
  Params paramsWritten_{};
};

}  // namespace blz
