#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "bot/BotPhase.h"
#include "bot/TruckState.h"

namespace blz {
class Engine;
class SceneObject;
class UiSystem;
}  // namespace blz

namespace game {

class TrashBin;
class gameManager;

// What the bot can tell about the level from the screen and the world, the way a player
// would: which panel is up and where its button is, where the parking zone is, how the truck
// stands and moves, which fires still burn. It reads the game's registered controllers and
// never changes anything.
class LevelView {
 public:
  explicit LevelView(blz::Engine& engine);

  // The gameplay controller, once the scene has one.
  gameManager* game() const;
  // The phase the level shows now (never Driving's sub-state Parking; see parkingBarShown).
  BotPhase phase() const;

  // The button of an open panel that runs `operation`, when it can be tapped.
  blz::SceneObject* answerButton() const;
  blz::SceneObject* acknowledgeButton() const;
  blz::SceneObject* resetButton() const;
  blz::SceneObject* ladderRaiseButton() const;

  // The parking zone to drive to: shown, and not yet parked in.
  TrashBin* openZone() const;
  // The zone the truck is parked in, while its incident is still on.
  TrashBin* parkedZone() const;
  // The zone's middle, where the truck should stand.
  static glm::vec3 zoneCentre(const TrashBin& zone);
  bool parkingBarShown(const TrashBin& zone) const;

  blz::SceneObject* truck() const;
  TruckState truckState() const;
  // What a truck shows of itself: where it is, which way it faces, how fast it goes.
  static TruckState stateOf(const blz::SceneObject& body);

  // Someone on foot in the truck's way: within this far ahead and this far to either side of
  // its middle line (metres).
  static constexpr float kYieldAhead = 16;
  static constexpr float kYieldHalfWidth = 3;
  // Metres per second above which someone on the navigation mesh is walking.
  static constexpr float kWalkingSpeed = 0.3f;
  bool personAhead(const TruckState& truck) const;

  // The water cannon's turning part, and the burning fire nearest to it.
  blz::SceneObject* cannon() const;
  std::optional<glm::vec3> nearestFire(const glm::vec3& from) const;

  // The fail zones of the level: trigger volumes tagged "LevelFail", as a middle and a
  // radius on the ground. Walks the scene; call it once per drive, not every frame.
  struct Area {
    glm::vec3 centre;
    float radius;
  };
  std::vector<Area> failZones() const;

  // The marks of the route line drawn on the road (objects named "Route" and their marks), in
  // order: of the lines showing, the one that ends nearest to `towards`. Empty when none shows.
  std::vector<glm::vec3> routeLine(const glm::vec3& towards) const;

  // Whether an object is drawn on screen (active, not scaled away, laid out).
  bool onScreen(const blz::SceneObject& element) const;

 private:
  blz::SceneObject* buttonFor(blz::SceneObject* panel, std::string_view operation) const;
  bool countingDown() const;
  bool briefingShown() const;
  blz::SceneObject* briefingPanel() const;
  blz::SceneObject* callPanel() const;

  blz::Engine& engine_;
  blz::UiSystem& ui_;
};

}  // namespace game
