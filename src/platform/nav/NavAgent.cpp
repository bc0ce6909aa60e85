/*
 * Ties a scene object to one agent slot in the navigation crowd. The object is the authority
 * before a crowd update, when a position set by code makes the agent leave and rejoin there;
 * afterwards the agent is, and its ground position is written back to the object. written_
 * remembers the last position the agent left, which is how the two cases are told apart. The
 * destination is kept here rather than in the crowd, so it outlives leaving, rejoining and being
 * stopped.
 */
#include "platform/nav/NavAgent.h"

#include <DetourCrowd.h>

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/nav/NavCrowd.h"
#include "platform/nav/NavQuery.h"
#include "platform/nav/NavigationSystem.h"

namespace blz {
namespace {

// Closer than this to its destination an agent has arrived even with no stopping distance
// (the crowd slows down towards the end and would creep for ever).
constexpr float kArrival = 0.05f;
// The object moved further than this from where the agent put it: code placed it.
constexpr float kMovedByCode = 1e-3f;

}  // namespace

void NavAgent::onEnable() {
  system_ = engine().findService<NavigationSystem>();
  if (!system_) return;
  system_->attach(*this);
  if (system_->crowd()) joinCrowd();
}

void NavAgent::onDisable() {
  // Leaving needs system_, so it comes before the pointer is cleared. The destination stays, and
  // joinCrowd takes it up again on enabling.
  leaveCrowd();
  if (system_) system_->detach(*this);
  system_ = nullptr;
}

bool NavAgent::sendTo(const glm::vec3& target) {
  followObjectIfMoved();
  if (!isOnMesh()) return false;
  const auto& agent = system_->crowd()->agent(slot_);
  // Compared with the point asked for, not the one snapped to the mesh, so a caller may repeat the
  // same target every frame without a new path search each time.
  const bool same = glm::distance(target, destination_) < kMovedByCode;
  if (same && hasDestination_ && !arrived_ && agent.targetState != DT_CROWDAGENT_TARGET_FAILED)
    return true;
  destination_ = target;
  hasDestination_ = true;
  arrived_ = false;
  return requestMove();
}

void NavAgent::stop() {
  stopped_ = true;
  if (joined()) haltInCrowd();
}

void NavAgent::resume() {
  if (!stopped_) return;
  stopped_ = false;
  if (isOnMesh() && hasDestination_ && !arrived_) requestMove();
}

void NavAgent::clearDestination() {
  hasDestination_ = false;
  arrived_ = false;
  remaining_ = 0;
  if (joined()) haltInCrowd();
}

bool NavAgent::isOnMesh() const {
  return joined() && system_->crowd()->agent(slot_).state != DT_CROWDAGENT_STATE_INVALID;
}

glm::vec3 NavAgent::velocity() const {
  return isOnMesh() ? glm::make_vec3(system_->crowd()->agent(slot_).vel) : glm::vec3(0);
}

bool NavAgent::placeAt(const glm::vec3& position) {
  object().setPosition(position);
  if (!system_ || !system_->crowd()) return false;
  // A fresh join makes the crowd look for the mesh at the new position; the result tells whether
  // it found any.
  leaveCrowd();
  joinCrowd();
  return isOnMesh();
}

glm::vec3 NavAgent::ground(const dtCrowdAgent& agent) const {
  // The crowd's positions lie heightBias above the ground; joinCrowd adds the same amount on the
  // way in.
  return glm::make_vec3(agent.npos) - glm::vec3(0, system_->query()->heightBias(), 0);
}

glm::vec3 NavAgent::feet() const {
  return object().position() - glm::vec3(0, heightAboveMesh, 0);
}

void NavAgent::placeObject(const glm::vec3& feet) {
  object().setPosition(feet + glm::vec3(0, heightAboveMesh, 0));
  // Read back instead of reusing the sum, so rounding in the object's transform is not mistaken
  // for a move by code.
  written_ = object().position();
}

void NavAgent::joinCrowd() {
  NavCrowd* crowd = system_ ? system_->crowd() : nullptr;
  if (!crowd) return;
  dtCrowdAgentParams p{};
  p.radius = radius;
  p.height = height;
  p.maxAcceleration = acceleration;
  p.maxSpeed = speed;
  p.collisionQueryRange = radius * 12;
  p.pathOptimizationRange = radius * 30;
  p.separationWeight = avoidOthers ? 2.0f : 0.0f;
  p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
  if (avoidOthers) p.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
  p.queryFilterType = crowd->filterFor(areaMask);
  // Remembered so that beforeCrowdUpdate notices a setting changed later and calls here again.
  paramsWritten_ = params();
  // An agent already in the crowd gets the new settings in its own slot, without being removed and
  // added.
  if (slot_ >= 0) {
    crowd->setParams(slot_, p);
    return;
  }
  slot_ = crowd->add(feet() + glm::vec3(0, system_->query()->heightBias(), 0), p);
  // Set before the early returns: an agent that found no mesh then does not rejoin at each update,
  // only once its object is moved.
  written_ = object().position();
  if (slot_ < 0) {
    Log::warning("NavAgent on " + object().path() + ": the crowd is full");
    return;
  }
  const auto& agent = crowd->agent(slot_);
  if (agent.state == DT_CROWDAGENT_STATE_INVALID) return;
  placeObject(ground(agent));
  if (hasDestination_ && !arrived_ && !stopped_) requestMove();
}

void NavAgent::leaveCrowd() {
  if (joined() && system_->crowd()) system_->crowd()->remove(slot_);
  slot_ = -1;
}

void NavAgent::followObjectIfMoved() {
  if (joined() && glm::distance(object().position(), written_) > kMovedByCode) {
    leaveCrowd();
    joinCrowd();
  }
}

bool NavAgent::requestMove() {
  NavCrowd& crowd = *system_->crowd();
  const NavQuery& query = *system_->query();
  // Searches twice the crowd's usual placement extents, so a target somewhat off the mesh still
  // snaps to it.
  const auto place = query.place(destination_, crowd.placementExtents() * 2.0f, areaMask);
  if (!place) {
    hasDestination_ = false;
    remaining_ = 0;
    return false;
  }
  target_ = place->point;
  const auto path = query.findPath(glm::make_vec3(crowd.agent(slot_).npos), target_, areaMask);
  remaining_ = path ? path->length() : 0;
  // With a stopping distance of 0, a path of 0.04 already counts as arrived, since kArrival is
  // 0.05.
  arrived_ = remaining_ <= std::max(stoppingDistance, kArrival);
  // A stopped agent accepts the destination and returns true, but sets off only at resume().
  if (arrived_ || stopped_) {
    haltInCrowd();
    return true;
  }
  return crowd.moveTo(slot_, place->polygon, target_);
}

void NavAgent::haltInCrowd() {
  system_->crowd()->stop(slot_);
}

void NavAgent::beforeCrowdUpdate() {
  // Moves come first: rejoining also writes the current settings, so the check below then finds
  // nothing to do.
  followObjectIfMoved();
  if (joined() && params() != paramsWritten_) joinCrowd();
}

void NavAgent::afterCrowdUpdate(float seconds) {
  if (!isOnMesh()) return;
  const auto& agent = system_->crowd()->agent(slot_);
  const glm::vec3 position = ground(agent);
  if (glm::distance(position, feet()) > 1e-5f) placeObject(position);
  if (turnsToFace) turnTowards(glm::make_vec3(agent.vel), seconds);
  if (!hasDestination_ || arrived_ || stopped_) return;
  updateRemaining();
  // Arrival waits for a valid target, because until then remaining_ is only an estimate, or the 0
  // that updateRemaining sets on a failed search.
  if (agent.targetState == DT_CROWDAGENT_TARGET_VALID &&
      remaining_ <= std::max(stoppingDistance, kArrival)) {
    arrived_ = true;
    haltInCrowd();
  }
}

void NavAgent::updateRemaining() {
  const auto& agent = system_->crowd()->agent(slot_);
  if (agent.targetState == DT_CROWDAGENT_TARGET_FAILED) {
    hasDestination_ = false;
    remaining_ = 0;
  } else if (agent.targetState == DT_CROWDAGENT_TARGET_VALID) {
    const dtPathCorridor& corridor = agent.corridor;
    // Measured along the corridor the crowd is following, from where the agent is now, so no new
    // path search is needed.
    remaining_ = system_->query()->corridorLength(glm::make_vec3(agent.npos),
                                                  glm::make_vec3(corridor.getTarget()),
                                                  corridor.getPath(), corridor.getPathCount());
  }
  // While the crowd is still searching, the estimate made by sendTo stands.
}

void NavAgent::turnTowards(const glm::vec3& velocity, float seconds) {
  // Below 0.1 of horizontal speed the direction is mostly jitter, so the object keeps its heading.
  if (seconds <= 0 || glm::length(glm::vec2(velocity.x, velocity.z)) < 0.1f) return;
  // An object faces -z: yaw θ turns it to (-sin θ, 0, -cos θ).
  const float wanted = glm::degrees(std::atan2(-velocity.x, -velocity.z));
  const glm::vec3 facing = object().forward();
  const float current = glm::degrees(std::atan2(-facing.x, -facing.z));
  const float step = turnSpeed * seconds;
  // Wrapping picks the shorter way round: from 170 to -170 the difference of -340 becomes 20. At a
  // turnSpeed of 120 and 0.05 s, 6 of those degrees are turned this step.
  const float turn = std::clamp(wrapAngle(wanted - current), -step, step);
  object().setRotation(glm::angleAxis(glm::radians(current + turn), kWorldUp));
}

}  // namespace blz
