#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "bot/DriveCommand.h"
#include "bot/DriveController.h"
#include "bot/RouteFollower.h"
#include "bot/RoutePlanner.h"
#include "bot/StuckWatch.h"
#include "bot/TruckState.h"

namespace game {

class RoadNetwork;

// Getting the truck to a destination: the way planned over the road network, followed with
// the steering and speed plan, and the ways out of trouble a driver has. Stuck once, it backs
// off and tries again; stuck again soon after, it takes the road as blocked, backs off and
// plans a way round; stuck a third time (or lying on its side) it asks for the reset button.
class DrivingTask {
 public:
  // Backing off an obstacle lasts this long before the way is planned again.
  static constexpr float kBackOffSeconds = 2;
  // Stuck again this soon after backing off: the road is blocked, or the reset is needed.
  static constexpr float kStuckAgainSeconds = 20;
  // Lying on its side this long: ask for the reset button.
  static constexpr float kLyingSeconds = 2;
  // Further than this from the planned way (after a reset, a shove): plan again.
  static constexpr float kOffRouteMetres = 15;
  // The truck stops this close to the destination.
  static constexpr float kArrivedMetres = 1.5f;

  // Where the way goes, when the driver does not plan it: from the truck to the destination.
  using WaySource =
      std::function<std::vector<glm::vec3>(const TruckState& truck, const glm::vec3& destination)>;

  // Without a road network the truck heads straight for the destination.
  explicit DrivingTask(const RoadNetwork* roads, DriveController::Settings driving = {});
  // A driver who knows no map: the way comes from `seen` each time it is planned again.
  explicit DrivingTask(WaySource seen, DriveController::Settings driving = {});

  // Keeps off the roads that a fail zone reaches (radius in metres round `point`).
  void avoid(const glm::vec3& point, float radius);
  // Plans the way from where the truck is to `destination`.
  void start(const TruckState& truck, const glm::vec3& destination);
  // One frame of driving: the pedals and the wheel.
  DriveCommand step(const TruckState& truck, float seconds);
  // Whether the truck needs the reset button; the caller presses it and calls afterReset.
  bool wantsReset() const { return wantsReset_; }
  void afterReset(const TruckState& truck);

  bool arrived(const TruckState& truck) const;
  const RouteFollower& route() const { return route_; }
  int replans() const { return replans_; }
  int blockedRoads() const { return blockedRoads_; }
  // The furthest the truck strayed sideways from the road centre lines of its planned way
  // (backing off aside).
  float worstOffRoute() const { return worstOffRoute_; }

 private:
  void plan(const TruckState& truck);
  bool onRoad() const;
  DriveCommand backOff(const TruckState& truck, float seconds);
  void watchForTrouble(const TruckState& truck, const DriveCommand& command, float seconds);
  void startBackOff(const TruckState& truck);

  const RoadNetwork* roads_;
  std::unique_ptr<RoutePlanner> planner_;
  WaySource seen_;
  RouteFollower route_;
  DriveController driver_;
  StuckWatch stuck_;
  glm::vec3 destination_{0};
  float clock_ = 0;
  std::optional<float> lastBackOffAt_;
  float backOffLeft_ = 0;
  float backOffSteer_ = 0;
  float lyingFor_ = 0;
  bool wantsReset_ = false;
  int replans_ = 0;
  int blockedRoads_ = 0;
  float worstOffRoute_ = 0;
  int troubles_ = 0;  // stuck in a row, each soon after the one before
};

}  // namespace game
