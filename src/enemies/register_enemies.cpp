/*
 * Publishes the hit-point, wave, drone, ground-enemy and character types to the engine-wide type
 * registry, giving each a text name and tying further names to its members. registerEnemiesTypes
 * fetches the one global registry and passes it by reference through five helpers, so everything
 * lands in the same place. Within a helper, enumerations and records are registered ahead of the
 * components. Fields are bound to data members and ops to member functions.
 */
#include "enemies/register_enemies.h"
#include "enemies/AILook.h"
#include "enemies/AILookUpdated.h"
#include "enemies/AI_Controller.h"
#include "enemies/DamageManager.h"
#include "enemies/DroneAI.h"
#include "enemies/EnemyCloth.h"
#include "enemies/IKControl.h"
#include "enemies/NavWayPoints.h"
#include "enemies/Onlooker.h"
#include "enemies/Point.h"
#include "enemies/RayCast.h"
#include "enemies/WaveCleared.h"
#include "enemies/WaveController.h"
#include "enemies/WaveRemainingText.h"
#include "enemies/WaveSpawner.h"
#include "enemies/WayPoints.h"
#include "enemies/stateMachine.h"
#include "enemies/stateMachineBehavior.h"
#include "platform/anim/Animator.h"
#include "platform/audio/SoundClip.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/nav/NavAgent.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

namespace {

// Each quoted name stands apart from the member pointer beside it. Renaming HP in C++ breaks the
// pointer and stops the build, while changing only the string still compiles and publishes the
// member under another name.
void registerHitPoints(blz::TypeRegistry& r) {
  r.component<DamageManager>("DamageManager")
      .field("HitSound", &DamageManager::HitSound)
      .field("Effect", &DamageManager::Effect)
      .field("HP", &DamageManager::HP)
      .field("PS", &DamageManager::PS)
      .op("ApplyDamage", &DamageManager::ApplyDamage)
      .op("Dead", &DamageManager::Dead)
      .op("OnParticleStop", &DamageManager::OnParticleStop);
}

// SpawnState and Wave are nested in WaveSpawner but are published under their bare names, without
// the outer class, so another type published as "Wave" would share that name.
void registerWaves(blz::TypeRegistry& r) {
  using S = WaveSpawner;
  // Text is paired with the enumerators themselves, not with their numbers, so reordering them in
  // WaveSpawner leaves this table right. A new enumerator has no name here until it gets a row.
  r.enumeration<S::SpawnState>("SpawnState", {{"SPAWNING", S::SpawnState::SPAWNING},
                                              {"WAITING", S::SpawnState::WAITING},
                                              {"COUNTING", S::SpawnState::COUNTING}});
  r.record<S::Wave>("Wave")
      .field("name", &S::Wave::name)
      .field("enemy", &S::Wave::enemy)
      .field("count", &S::Wave::count)
      .field("rate", &S::Wave::rate);
  r.component<S>("WaveSpawner")
      .field("stopWave", &S::stopWave)
      .field("waves", &S::waves)
      .field("spawnPoints", &S::spawnPoints)
      .field("SpawnPointContainer", &S::SpawnPointContainer)
      .field("timeBetweenWaves", &S::timeBetweenWaves);
  // Unlike WaveSpawner, which publishes fields alone, this one also offers a method by name,
  // OnWaveUpdate.
  r.component<WaveController>("WaveController")
      .field("WavesContainer", &WaveController::WavesContainer)
      .field("TotalWaves", &WaveController::TotalWaves)
      .field("CurrentWave", &WaveController::CurrentWave)
      .op("OnWaveUpdate", &WaveController::OnWaveUpdate);
  // No field is published, only the op: by name, Check can be called but nothing can be set.
  r.component<WaveCleared>("WaveCleared").op("Check", &WaveCleared::Check);
  r.component<WaveRemainingText>("WaveRemainingText")
      .field("Label", &WaveRemainingText::Label)
      .field("Prefix", &WaveRemainingText::Prefix);
}

void registerDrones(blz::TypeRegistry& r) {
  // The strings repeat the members' spelling to the letter, including maxPostionX and maxPostionY
  // beside maxPositionZ. Anything that uses these names has to spell them the same way.
  r.component<DroneAI>("DroneAI")
      .field("Slip", &DroneAI::Slip)
      .field("AnimationObject", &DroneAI::AnimationObject)
      .field("Speed", &DroneAI::Speed)
      .field("AiDelayMax", &DroneAI::AiDelayMax)
      .field("AiDelayMin", &DroneAI::AiDelayMin)
      .field("targetPosition", &DroneAI::targetPosition)
      .field("RunPose", &DroneAI::RunPose)
      .field("IdlePose", &DroneAI::IdlePose)
      .field("minPositionX", &DroneAI::minPositionX)
      .field("maxPostionX", &DroneAI::maxPostionX)
      .field("minPositionY", &DroneAI::minPositionY)
      .field("maxPostionY", &DroneAI::maxPostionY)
      .field("minPositionZ", &DroneAI::minPositionZ)
      .field("maxPositionZ", &DroneAI::maxPositionZ)
      .field("state", &DroneAI::state);
  r.component<RayCast>("RayCast")
      .field("Range", &RayCast::Range)
      .field("CrossHair", &RayCast::CrossHair);
  // Published separately from AILook, which has TargetTag and target too but no Distance. The
  // names do not clash, because a field belongs to the component whose chain it is on.
  r.component<AILookUpdated>("AILookUpdated")
      .field("TargetTag", &AILookUpdated::TargetTag)
      .field("Distance", &AILookUpdated::Distance)
      .field("target", &AILookUpdated::target);
  r.component<AILook>("AILook")
      .field("TargetTag", &AILook::TargetTag)
      .field("target", &AILook::target);
}

void registerGroundEnemies(blz::TypeRegistry& r) {
  // Petrolling and Attacking appear twice in this helper, here as values of EnemyState and below
  // as ops of AI_Controller. The two are independent, so renaming one leaves the other as it is.
  r.enumeration<EnemyState>(
      "EnemyState", {{"Petrolling", EnemyState::Petrolling}, {"Attacking", EnemyState::Attacking}});
  r.enumeration<PlayerState>(
      "PlayerState", {{"Locomotion", PlayerState::Locomotion}, {"Aiming", PlayerState::Aiming}});
  r.component<AI_Controller>("AI_Controller")
      .field("AI_State", &AI_Controller::AI_State)
      .field("Player", &AI_Controller::Player)
      .field("Agent", &AI_Controller::Agent)
      .field("Anim", &AI_Controller::Anim)
      .field("PetrollingRange", &AI_Controller::PetrollingRange)
      .field("AttackingDistance", &AI_Controller::AttackingDistance)
      .op("Petrolling", &AI_Controller::Petrolling)
      .op("Attacking", &AI_Controller::Attacking)
      .op("Attacking_Stopping", &AI_Controller::Attacking_Stopping)
      .op("SphereColliderRadius", &AI_Controller::SphereColliderRadius);
  r.component<Onlooker>("Onlooker").field("Controller", &Onlooker::Controller);
  r.component<NavWayPoints>("NavWayPoints")
      .field("wayPoints", &NavWayPoints::wayPoints)
      .field("Stop", &NavWayPoints::Stop)
      .field("Range", &NavWayPoints::Range)
      .field("rotationSpeed", &NavWayPoints::rotationSpeed)
      .field("wayPointIndex", &NavWayPoints::wayPointIndex)
      .field("IsReach", &NavWayPoints::IsReach);
  // Shares the names wayPoints, Stop and rotationSpeed with NavWayPoints, but each is bound to
  // this class's own member, so a change to one component's list does not carry over to the other.
  r.component<WayPoints>("WayPoints")
      .field("wayPoints", &WayPoints::wayPoints)
      .field("Stop", &WayPoints::Stop)
      .field("rotationSpeed", &WayPoints::rotationSpeed)
      .field("speed", &WayPoints::speed)
      .field("giveWayTo", &WayPoints::giveWayTo)
      .field("giveWayMetres", &WayPoints::giveWayMetres)
      .field("giveWayRadius", &WayPoints::giveWayRadius);
  r.component<Point>("Point")
      .field("NextPoint", &Point::NextPoint)
      .field("Parent", &Point::Parent)
      .field("MyIndex", &Point::MyIndex);
  // The class is empty, so there are no fields or ops to list; the entry gives the name that
  // scenes carry a type to match.
  r.component<stateMachine>("stateMachine");
  r.component<stateMachineBehavior>("stateMachineBehavior");
}

void registerCharacters(blz::TypeRegistry& r) {
  using K = IKControl;
  // Nested in IKControl and published before it, again under the bare name.
  r.record<K::IKPointsClass>("IKPointsClass")
      .field("rightHand", &K::IKPointsClass::rightHand)
      .field("leftHand", &K::IKPointsClass::leftHand)
      .field("GunTransform", &K::IKPointsClass::GunTransform);
  r.component<K>("IKControl")
      .field("playerState", &K::playerState)
      .field("animator", &K::animator)
      .field("Gun", &K::Gun)
      .field("ikActive", &K::ikActive)
      .field("RestTime", &K::RestTime)
      .field("IKPoints", &K::IKPoints)
      .field("player", &K::player);
  r.component<EnemyCloth>("EnemyCloth")
      .field("clothMaterials", &EnemyCloth::clothMaterials)
      .field("Garments", &EnemyCloth::Garments);
}

}  // namespace

// The helpers sit in an unnamed namespace and cannot be called from another file, so a new helper
// has to be added to this list or its types stay unregistered.
void registerEnemiesTypes() {
  blz::TypeRegistry& r = blz::TypeRegistry::global();
  registerHitPoints(r);
  registerWaves(r);
  registerDrones(r);
  registerGroundEnemies(r);
  registerCharacters(r);
}

}  // namespace game
