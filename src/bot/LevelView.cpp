/*
 * Turns the live scene into answers for the bot, holding no level state of its own: each question
 * reads the game's registered controllers afresh, so an answer holds for the moment it was asked.
 * The phase is worked out from the panels, the game status and the parking zone, and the button
 * lookups start from those same panels and zones, so a phase and its button agree. Truck, cannon
 * and fire queries feed driving and aiming. Pointers come back null, and lists or optionals empty,
 * when the scene has nothing to offer, so callers must test them.
 */
#include "bot/LevelView.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include <glm/geometric.hpp>

#include "enemies/AI_Controller.h"
#include "enemies/DamageManager.h"
#include "enemies/NavWayPoints.h"
#include "enemies/WaveSpawner.h"
#include "enemies/WayPoints.h"
#include "gameplay/gameManager.h"
#include "missions/LevelComplete.h"
#include "missions/StartMissionScript.h"
#include "missions/TaskComplete.h"
#include "missions/TrashBin.h"
#include "platform/core/Engine.h"
#include "platform/joystick/TouchRotation.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiSystem.h"

namespace game {
namespace {

// Below this the truck counts as lying on its side or roof.
constexpr float kUprightCosine = 0.5f;

// Unwraps a registered controller to a bare pointer, null while none is registered; callers test
// it and use it at once instead of keeping it.
template <class T>
T* live(const blz::RunStatic<blz::Ref<T>>& instance) {
  return instance.get().get();
}

// Being active is not enough: a panel scaled to zero width is still active but cannot be seen, so
// it counts as closed.
bool shown(const blz::Ref<blz::SceneObject>& object) {
  return object && object->activeInScene() && object->scaleInParent().x > 0;
}

// Depth first, leaving out inactive branches whole. The search stops at a line it has found, so a
// "Route" nested inside another is taken as one of its marks, while a "Route" without children is
// no line.
void collectRouteLines(const blz::SceneObject& object, std::vector<const blz::SceneObject*>& out) {
  if (!object.activeInScene()) return;
  if (object.name() == "Route" && object.childCount() > 0) {
    out.push_back(&object);
    return;
  }
  for (std::size_t i = 0; i < object.childCount(); ++i) collectRouteLines(object.child(i), out);
}

// Child order is the order of travel, which routeLine relies on when it takes the last mark as the
// line's end. Hidden marks are left out, so the result can be empty.
std::vector<glm::vec3> marksOf(const blz::SceneObject& line) {
  std::vector<glm::vec3> marks;
  for (std::size_t i = 0; i < line.childCount(); ++i)
    if (const blz::SceneObject& mark = line.child(i); mark.activeInScene())
      marks.push_back(mark.position());
  return marks;
}

}  // namespace

// Both the engine and its UI service are held by reference and must outlive the view.
LevelView::LevelView(blz::Engine& engine) : engine_(engine), ui_(engine.service<blz::UiSystem>()) {}

gameManager* LevelView::game() const {
  return live(gameManager::instance);
}

bool LevelView::onScreen(const blz::SceneObject& element) const {
  return element.activeInScene() && ui_.screenRect(element).has_value();
}

blz::SceneObject* LevelView::callPanel() const {
  StartMissionScript* mission = live(StartMissionScript::instance);
  if (!mission || !shown(mission->CallingPanel)) return nullptr;
  return mission->CallingPanel.get();
}

// Two controllers can each show a briefing. TaskComplete's is asked first and wins if both are up,
// so phase and acknowledgeButton mean the same panel.
blz::SceneObject* LevelView::briefingPanel() const {
  if (TaskComplete* tasks = live(TaskComplete::instance); tasks && shown(tasks->MissionPanel))
    return tasks->MissionPanel.get();
  if (StartMissionScript* mission = live(StartMissionScript::instance);
      mission && shown(mission->MissionPanel))
    return mission->MissionPanel.get();
  return nullptr;
}

bool LevelView::countingDown() const {
  StartMissionScript* mission = live(StartMissionScript::instance);
  return mission && mission->activeAndEnabled() && mission->gameTime > 0;
}

// The first test that matches decides, so the order matters: an outcome beats any panel, and a
// panel or countdown beats the game status, which may well be Pause beneath it.
BotPhase LevelView::phase() const {
  gameManager* manager = game();
  if (!manager) return BotPhase::Waiting;
  // The run ends once the outcome routine has run its last step: the progress, the outcome
  // panel, the ad placement and its report are all in, so the bot leaves exactly what a
  // player's level would.
  if (manager->gameStatus == GameStatus::LevelComplete ||
      manager->gameStatus == GameStatus::GameOver)
    return manager->outcomeRoutineEnded() ? BotPhase::Finished : BotPhase::Waiting;
  if (briefingPanel()) return BotPhase::Briefing;
  if (callPanel()) return BotPhase::Call;
  if (countingDown()) return BotPhase::Countdown;
  if (manager->gameStatus == GameStatus::Pause) {
    StartMissionScript* mission = live(StartMissionScript::instance);
    // A pause with no panel up is the incident view only once the countdown has run out. With
    // gameTime at 3 and the mission script enabled, the countdown test above has already answered;
    // with the script disabled, the 3 leads to Waiting here.
    const bool callAnswered = mission && mission->gameTime <= 0;
    return callAnswered ? BotPhase::IncidentView : BotPhase::Waiting;
  }
  if (manager->gameStatus != GameStatus::GamePlaying) return BotPhase::Waiting;
  // Handed over to a cut scene (the dump yard's), until the level ends.
  if (blz::SceneObject* body = truck(); body && !body->activeInScene()) return BotPhase::Waiting;
  // InsideCheck splits these two, so they never both hold. Once the incident's completion has
  // started neither may hold, and the phase falls back to Waiting.
  if (openZone()) return BotPhase::Driving;
  if (parkedZone()) return BotPhase::Spraying;
  return BotPhase::Waiting;
}

// Goes by what the button runs, not by its name or label. If nothing matches, a panel's sole
// button is taken; with several and no match the answer is null, so the bot never taps a wrong
// one.
blz::SceneObject* LevelView::buttonFor(blz::SceneObject* panel, std::string_view operation) const {
  if (!panel) return nullptr;
  const auto buttons = panel->findAllInSubtree<blz::Button>();
  for (blz::Button* button : buttons)
    if (button->clickBinding.operation == operation) return &button->object();
  return buttons.size() == 1 ? &buttons.front()->object() : nullptr;
}

blz::SceneObject* LevelView::answerButton() const {
  return buttonFor(callPanel(), "AnswerEmergencyCall");
}

blz::SceneObject* LevelView::acknowledgeButton() const {
  return buttonFor(briefingPanel(), "Mission_Ok");
}

blz::SceneObject* LevelView::resetButton() const {
  gameManager* manager = game();
  if (!manager || !shown(manager->ResetButtons)) return nullptr;
  return buttonFor(manager->ResetButtons.get(), "ResetButton");
}

// Offered only while the truck is parked and the incident is on, since it is reached through
// parkedZone.
blz::SceneObject* LevelView::ladderRaiseButton() const {
  TrashBin* zone = parkedZone();
  if (!zone || !shown(zone->MoveUpButton)) return nullptr;
  return buttonFor(zone->MoveUpButton.get(), "StairUPControll");
}

TrashBin* LevelView::openZone() const {
  TrashBin* zone = live(TrashBin::instance);
  if (!zone || !zone->activeAndEnabled() || zone->InsideCheck) return nullptr;
  return zone;
}

TrashBin* LevelView::parkedZone() const {
  TrashBin* zone = live(TrashBin::instance);
  if (!zone || !zone->activeAndEnabled() || !zone->InsideCheck) return nullptr;
  LevelComplete* incident = live(LevelComplete::instance);
  // A scene without a LevelComplete counts as still on; only a started completion closes the zone.
  if (incident && incident->CompletionStarted) return nullptr;
  return zone;
}

// The collider's centre is in the object's own space, so it has to go through the object's
// transform to follow its place, turn and scale. Without a collider the object's origin stands in.
glm::vec3 LevelView::zoneCentre(const TrashBin& zone) {
  const blz::SceneObject& object = zone.object();
  if (const auto* collider = object.component<blz::Collider>())
    return object.toWorldPoint(collider->center);
  return object.position();
}

bool LevelView::parkingBarShown(const TrashBin& zone) const {
  return zone.ParkingPanel && zone.ParkingPanel->activeInScene();
}

blz::SceneObject* LevelView::truck() const {
  gameManager* manager = game();
  return manager && manager->Player ? manager->Player.get() : nullptr;
}

TruckState LevelView::truckState() const {
  blz::SceneObject* body = truck();
  return body ? stateOf(*body) : TruckState{};
}

// Heading is flattened before it is normalised, so a truck on a slope still has a unit heading
// along the ground. Speed is the part of the velocity along it, negative in reverse: heading
// (0,0,1) with velocity (1,0,-3) gives -3, and the sideways slide is left out.
TruckState LevelView::stateOf(const blz::SceneObject& body) {
  TruckState state;
  state.position = body.position();
  glm::vec3 forward = body.forward();
  forward.y = 0;
  // A truck standing on its nose or tail has almost no flat heading; normalising that would divide
  // by nearly zero, so the default heading stays.
  if (glm::length(forward) > 1e-4f) state.forward = glm::normalize(forward);
  if (const auto* rigid = body.component<blz::RigidBody>())
    state.speed = glm::dot(rigid->velocity(), state.forward);
  state.upright = body.up().y > kUprightCosine;
  return state;
}

// The cannon on the truck being driven; the controller's own reference names one truck's.
blz::SceneObject* LevelView::cannon() const {
  if (blz::SceneObject* body = truck())
    if (auto* rotation = body->findInSubtree<blz::TouchRotation>()) return &rotation->object();
  gameManager* manager = game();
  return manager && manager->CannonGun ? manager->CannonGun.get() : nullptr;
}

// The incident's listed fires and whatever flares up beside them in a wave (its "Enemy" marker
// belongs to the burning part).
std::optional<glm::vec3> LevelView::nearestFire(const glm::vec3& from) const {
  LevelComplete* incident = live(LevelComplete::instance);
  if (!incident) return std::nullopt;
  std::vector<blz::SceneObject*> burning;
  for (const auto& fire : incident->Particles) {
    if (!fire || !fire->activeInScene()) continue;
    // Only what takes water is a fire to aim at; the list also holds a closing marker.
    const auto* hitPoints = fire->component<DamageManager>();
    if (hitPoints && hitPoints->HP > 0) burning.push_back(fire.get());
  }
  // The marker sits somewhere below the part that burns, so the hit points are looked for upwards.
  // A fire that is also in the list above may be entered twice, which changes nothing when only
  // the nearest is wanted.
  for (blz::SceneObject* marker : engine_.findAllTagged(WaveSpawner::kEnemyTag))
    if (auto* hitPoints = marker->findInAncestors<DamageManager>(); hitPoints && hitPoints->HP > 0)
      burning.push_back(&hitPoints->object());
  std::optional<glm::vec3> best;
  float bestDistance = std::numeric_limits<float>::max();
  for (blz::SceneObject* fire : burning) {
    // Height counts here, unlike in the driving distances, because the cannon may aim at upper
    // floors.
    const float d = glm::distance(fire->position(), from);
    if (d < bestDistance) {
      bestDistance = d;
      best = fire->position();
    }
  }
  return best;
}

namespace {

// Walkers on a route always move; people on the navigation mesh only count while they walk,
// so an onlooker standing on the pavement to watch never holds the truck up.
bool walking(const blz::SceneObject& person) {
  if (person.component<WayPoints>()) return true;
  const auto* agent = person.component<blz::NavAgent>();
  return agent && glm::length(agent->velocity()) > LevelView::kWalkingSpeed;
}

// Splits the offset into a part along the heading and a part across it (the size of the flat cross
// product); this needs the flat unit heading stateOf makes. With the truck at the origin facing
// +z, someone at (2,0,10) is 10 ahead and 2 aside, so in the way; at (4,0,10) they are outside the
// half width of 3, and anyone behind has a negative `along`.
bool inCorridor(const blz::SceneObject& person, const TruckState& truck) {
  const glm::vec3 d = person.position() - truck.position;
  const float along = glm::dot(d, truck.forward);
  const float side = std::abs(d.x * truck.forward.z - d.z * truck.forward.x);
  return along > 0 && along < LevelView::kYieldAhead && side < LevelView::kYieldHalfWidth;
}

// Place is tested before movement, so the component lookups in walking() are made only for people
// already in the corridor.
template <class Walker>
bool anyInTheWay(const blz::Engine& engine, const TruckState& truck) {
  for (const Walker* walker : engine.findComponents<Walker>())
    if (inCorridor(walker->object(), truck) && walking(walker->object())) return true;
  return false;
}

}  // namespace

bool LevelView::personAhead(const TruckState& truck) const {
  return anyInTheWay<WayPoints>(engine_, truck) || anyInTheWay<AI_Controller>(engine_, truck) ||
         anyInTheWay<NavWayPoints>(engine_, truck);
}

std::vector<LevelView::Area> LevelView::failZones() const {
  std::vector<Area> out;
  for (blz::SceneObject* object : engine_.findAllTagged("LevelFail")) {
    for (const blz::Collider* collider : object->components<blz::Collider>()) {
      if (!collider->passThrough) continue;
      // A box's size is in local units and has to be multiplied by the world scale; for other
      // shapes the scale alone is taken as the extent.
      glm::vec3 extent = object->worldScale();
      if (const auto* box = dynamic_cast<const blz::BoxCollider*>(collider)) extent *= box->size;
      // The radius is half the longer ground side: a 10 by 4 box at scale 2 measures 20 by 8 and
      // gives 10. A mirrored object has a negative scale, hence the absolute values.
      out.push_back({object->toWorldPoint(collider->center),
                     0.5f * std::max(std::abs(extent.x), std::abs(extent.z))});
    }
  }
  return out;
}

// Searches every root of the scene, so its cost grows with the scene. Lines are compared by where
// they end, not where they start, because several may show at once and the wanted one leads to
// `towards`.
std::vector<glm::vec3> LevelView::routeLine(const glm::vec3& towards) const {
  std::vector<const blz::SceneObject*> lines;
  for (const auto& root : engine_.roots()) collectRouteLines(*root, lines);
  std::vector<glm::vec3> best;
  float bestEnd = std::numeric_limits<float>::max();
  for (const blz::SceneObject* line : lines) {
    std::vector<glm::vec3> marks = marksOf(*line);
    // A line whose marks are all hidden has no last mark to measure from.
    if (marks.empty()) continue;
    const float end = std::hypot(marks.back().x - towards.x, marks.back().z - towards.z);
    if (end < bestEnd) {
      bestEnd = end;
      best = std::move(marks);
    }
  }
  return best;
}

}  // namespace game
