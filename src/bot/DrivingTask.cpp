/*
 * Drives the truck along a planned way and gets it out of trouble. Each step normally follows the
 * route, then checks the command against the truck's movement; a stuck truck switches the
 * following steps to a timed back-off, which ends in a new plan. Every new way goes through
 * plan(), which replaces the route and resets the driver and the stuck watch with it. start must
 * come before step, since it sets the destination.
 */
#include "bot/DrivingTask.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/geometric.hpp>

#include "bot/Ground.h"
#include "bot/RoadNetwork.h"

namespace game {
namespace {

constexpr float kBackOffThrottle = -0.7f;
// Look further ahead the faster the truck goes: steadier on straights, tight in turns.
constexpr float kLookAheadSeconds = 1.2f;
constexpr float kMinLookAhead = 6;
constexpr float kMaxLookAhead = 18;

}  // namespace

DrivingTask::DrivingTask(const RoadNetwork* roads, DriveController::Settings driving)
    : roads_(roads),
      planner_(roads ? std::make_unique<RoutePlanner>(*roads) : nullptr),
      driver_(driving) {}

DrivingTask::DrivingTask(WaySource seen, DriveController::Settings driving)
    : roads_(nullptr), seen_(std::move(seen)), driver_(driving) {}

void DrivingTask::avoid(const glm::vec3& point, float radius) {
  // Closing links does not replan, so a way already planned stands until the next plan().
  if (planner_) blockedRoads_ += planner_->closeLinksNear(point, radius);
}

void DrivingTask::start(const TruckState& truck, const glm::vec3& destination) {
  destination_ = destination;
  plan(truck);
}

void DrivingTask::plan(const TruckState& truck) {
  std::vector<glm::vec3> points;
  if (seen_)
    points = seen_(truck, destination_);
  else if (planner_)
    points = planner_->plan(truck.position, truck.forward, destination_);
  if (points.empty()) points = {destination_};
  if (flatDistance(points.front(), truck.position) > 0.5f)
    points.insert(points.begin(), truck.position);
  // The route gets at least two points: with no plan and the truck 0.3 m from the destination, the
  // list holds the destination alone and it is added again.
  if (points.size() < 2) points.push_back(destination_);
  route_.setRoute(std::move(points));
  driver_.reset();
  stuck_.restart(truck.position);
  ++replans_;
}

void DrivingTask::afterReset(const TruckState& truck) {
  wantsReset_ = false;
  troubles_ = 0;
  lastBackOffAt_.reset();
  backOffLeft_ = 0;
  lyingFor_ = 0;
  plan(truck);
}

// Along the road centre lines: not on the way from the truck onto the road or off the road
// into the zone.
bool DrivingTask::onRoad() const {
  // With 5 points, stretches 1 and 2 count, while 0 and 3 are the ends.
  return route_.stretch() > 0 && route_.stretch() + 2 < route_.points().size();
}

bool DrivingTask::arrived(const TruckState& truck) const {
  return flatDistance(truck.position, destination_) < kArrivedMetres;
}

DriveCommand DrivingTask::backOff(const TruckState& truck, float seconds) {
  backOffLeft_ -= seconds;
  if (backOffLeft_ <= 0) {
    plan(truck);
    return {};
  }
  return {kBackOffThrottle, 0, backOffSteer_, false};
}

void DrivingTask::watchForTrouble(const TruckState& truck, const DriveCommand& command,
                                  float seconds) {
  lyingFor_ = truck.upright ? 0 : lyingFor_ + seconds;
  if (lyingFor_ > kLyingSeconds) wantsReset_ = true;

  const bool tryingToMove = std::abs(command.throttle) > 0.1f;
  stuck_.update(seconds, truck.position, tryingToMove);
  if (!stuck_.stuck()) return;
  // The time runs from the start of the last back-off. Getting stuck at 10, 25 and 40 seconds
  // counts 1, 2, 3 and asks for the reset; a gap of 20 or more starts again at 1.
  const bool soonAgain = lastBackOffAt_ && clock_ - *lastBackOffAt_ < kStuckAgainSeconds;
  troubles_ = soonAgain ? troubles_ + 1 : 1;
  if (troubles_ >= 3) {
    wantsReset_ = true;
    return;
  }
  if (troubles_ == 2 && planner_ && roads_) {
    const RoadPoint here = roads_->nearestRoadPoint(truck.position);
    if (here.link >= 0) {
      // The closure shapes the way only once the back-off ends and plan() runs.
      planner_->closeLink(here.link);
      ++blockedRoads_;
    }
  }
  startBackOff(truck);
}

// Backs away with the wheel turned so that the nose swings towards the way on.
void DrivingTask::startBackOff(const TruckState& truck) {
  lastBackOffAt_ = clock_;
  backOffLeft_ = kBackOffSeconds;
  const float error = DriveController::headingError(truck, route_.lookAhead(truck.position, 10));
  // A target to the right gives full left lock, because reversing with the wheel left swings the
  // nose right.
  backOffSteer_ = error > 0 ? -1.0f : 1.0f;
  stuck_.restart(truck.position);
}

DriveCommand DrivingTask::step(const TruckState& truck, float seconds) {
  clock_ += seconds;
  if (backOffLeft_ > 0) return backOff(truck, seconds);

  route_.update(truck.position);
  const float off = route_.offRoute(truck.position);
  if (off > kOffRouteMetres)
    plan(truck);
  else if (onRoad())
    worstOffRoute_ = std::max(worstOffRoute_, off);

  DriveCommand command;
  if (arrived(truck)) {
    command = driver_.hold(truck);
  } else {
    // At 10 m/s this looks 12 m ahead; below 5 m/s it stays at 6, above 15 m/s at 18.
    const float lookAhead =
        std::clamp(std::abs(truck.speed) * kLookAheadSeconds, kMinLookAhead, kMaxLookAhead);
    const RouteFollower::Corner corner = route_.nextCorner(truck.position);
    command = driver_.drive(truck, route_.lookAhead(truck.position, lookAhead),
                            driver_.plannedSpeed(corner));
  }
  watchForTrouble(truck, command, seconds);
  return command;
}

}  // namespace game
