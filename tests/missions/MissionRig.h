#pragma once

#include <string>
#include <utility>

#include "common/PreferenceKeys.h"
#include "effects/register_effects.h"
#include "enemies/register_enemies.h"
#include "fades/register_fades.h"
#include "gameplay/LevelProgress.h"
#include "gameplay/gameManager.h"
#include "gameplay/register_gameplay.h"
#include "markers/register_markers.h"
#include "missions/register_missions.h"
#include "platform/anim/Animator.h"
#include "platform/audio/SoundSource.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/register_physics.h"
#include "platform/render/register_render.h"
#include "platform/vehicle/VehicleController.h"
#include "safearea/register_safearea.h"
#include "support/TestRun.h"
#include "timing/register_timing.h"
#include "tutorial/register_tutorial.h"

namespace game::testing {

// What a contact callback hears when `other` (a collider's object) touches.
inline blz::Contact touching(blz::SceneObject& other) {
  blz::Contact contact;
  contact.other = &other;
  contact.otherBody = &other;
  return contact;
}

// A test run (without scene files, or a test folder's fixtures) with a gameplay controller
// playing `levelIndex` (with no level table, so its clock stays out of the way) and the
// player's truck.
class MissionRig {
 public:
  explicit MissionRig(int levelIndex = 0, std::string content = {})
      : run({.content = std::move(content)}) {
    registerGameplayTypes();
    registerMissionsTypes();
    registerEnemiesTypes();
    registerTutorialTypes();
    prefs.writeInt(game::keys::kFirstPlay, 1);
    LevelProgress(prefs).choose(levelIndex);

    blz::SceneObject& controller = engine.createObject("GameManager");
    manager = &controller.addComponent<gameManager>();
    truck = &engine.createObject("Truck");
    truck->setTag("Player");
    body = &truck->addComponent<blz::RigidBody>();
    vehicle = &truck->addComponent<blz::VehicleController>();
    manager->Player = truck;
    manager->hud = &object("Hud");
    manager->ResetButtons = &object("ResetButtons");
  }

  // For a test that copies the game's own templates (a fire, a coin's sparkle): the types of
  // the folders beside the rig's that those templates use.
  static void registerTemplateTypes() {
    registerTimingTypes();
    registerFadesTypes();
    registerEffectsTypes();
    registerMarkersTypes();
    registerSafeAreaTypes();
    blz::registerRenderTypes();
    blz::registerPhysicsTypes();
  }

  // A plain object, active unless told otherwise.
  blz::SceneObject& object(const std::string& name, bool active = true,
                           blz::SceneObject* parent = nullptr) {
    blz::SceneObject& o = engine.createObject(name, parent);
    o.setActive(active);
    return o;
  }

  // Runs frames until `done` holds (at most `limit` frames); the number of frames run.
  template <class Done>
  int runUntil(Done done, int limit = 6000) {
    int frames = 0;
    while (!done() && frames < limit) {
      engine.runFrame();
      ++frames;
    }
    return frames;
  }

  bool engineOn() const { return vehicle->engineOn; }

  support::TestRun run;
  blz::Engine& engine = run.engine;
  blz::PreferenceStore& prefs = run.prefs();
  gameManager* manager = nullptr;
  blz::SceneObject* truck = nullptr;
  blz::RigidBody* body = nullptr;
  blz::VehicleController* vehicle = nullptr;
};

}  // namespace game::testing
