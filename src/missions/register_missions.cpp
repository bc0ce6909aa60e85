/*
 * Binds the mission components to the engine's type registry: each chain gives a class its
 * registered name, then pairs field names with member pointers and op names with methods. Four
 * helper functions split the components into groups, and registerMissionsTypes() passes the one
 * global registry to each in turn. The helpers keep no state of their own. The names are plain
 * strings that the compiler doesn't check against the members, so a renamed member keeps its old
 * registered name until the string is changed too.
 */
#include "missions/register_missions.h"
#include "fades/FadeInFadeOut.h"
#include "missions/AnswerCall.h"
#include "missions/CallingSoundActivation.h"
#include "missions/CeilingCraneController.h"
#include "missions/CheckTriggers.h"
#include "missions/CoinPickup.h"
#include "missions/CrashFeedback.h"
#include "missions/DetectWaterCollision.h"
#include "missions/DumpYardAnimationController.h"
#include "missions/DumpyardAnimationControl.h"
#include "missions/ExplosionOccurance.h"
#include "missions/FireOutNotice.h"
#include "missions/HazardName.h"
#include "missions/LevelComplete.h"
#include "missions/LoadingScript.h"
#include "missions/ParticleCollision.h"
#include "missions/StairController.h"
#include "missions/StartMissionScript.h"
#include "missions/Stop_Truck.h"
#include "missions/TaskComplete.h"
#include "missions/TellAboutPlayerCar.h"
#include "missions/Throw_Garbage_CutScene.h"
#include "missions/TiltBin.h"
#include "missions/TrashBin.h"
#include "missions/TurnAlert.h"
#include "missions/TyreBrust.h"
#include "platform/anim/Animator.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

namespace {

// A `field` exposes a data member and an `op` a method under a string name. A member left out of
// its chain gets no name in the registry from here.
void registerSequencing(blz::TypeRegistry& r) {
  // CallingCoroutine is also an op of TaskComplete below; each chain binds the method of its own
  // class.
  r.component<StartMissionScript>("StartMissionScript")
      .field("gamePlayTime", &StartMissionScript::gamePlayTime)
      .field("Timer", &StartMissionScript::Timer)
      .field("gameTime", &StartMissionScript::gameTime)
      .field("CallingPanel", &StartMissionScript::CallingPanel)
      .field("MissionPanel", &StartMissionScript::MissionPanel)
      .field("DriveCanvas", &StartMissionScript::DriveCanvas)
      .field("DriveCamera", &StartMissionScript::DriveCamera)
      .field("IncidentCamera", &StartMissionScript::IncidentCamera)
      .field("Incident", &StartMissionScript::Incident)
      .field("ParkingPoint", &StartMissionScript::ParkingPoint)
      .field("FireTuck", &StartMissionScript::FireTuck)
      .field("Map", &StartMissionScript::Map)
      .field("Hud", &StartMissionScript::Hud)
      .field("TimerBG", &StartMissionScript::TimerBG)
      .field("CallingSound", &StartMissionScript::CallingSound)
      .field("CarSkidSound", &StartMissionScript::CarSkidSound)
      .field("SirenSound", &StartMissionScript::SirenSound)
      .op("GameTimer", &StartMissionScript::GameTimer)
      .op("CallingCoroutine", &StartMissionScript::CallingCoroutine);

  // CallingPanel, CallingSound and SirenSound are fields of StartMissionScript too. Each component
  // holds its own references, so setting them on one leaves the other as it was.
  r.component<AnswerCall>("AnswerCall")
      .field("CallingPanel", &AnswerCall::CallingPanel)
      .field("Missions", &AnswerCall::Missions)
      .field("CallingSound", &AnswerCall::CallingSound)
      .field("SirenSound", &AnswerCall::SirenSound)
      .op("AnswerEmergencyCall", &AnswerCall::AnswerEmergencyCall)
      .op("Mission_Ok", &AnswerCall::Mission_Ok);

  // No fields or ops: this makes the component known by name and exposes nothing to set or call.
  r.component<CallingSoundActivation>("CallingSoundActivation");

  // Incident, camera and parking point come in three sets: without a number, with 1 and with 2. A
  // further incident in this pattern takes three more fields here as well as in the class.
  r.component<TaskComplete>("TaskComplete")
      .field("Stair", &TaskComplete::Stair)
      .field("Levels", &TaskComplete::Levels)
      .field("IncidentCamera1", &TaskComplete::IncidentCamera1)
      .field("Incident1", &TaskComplete::Incident1)
      .field("ParkingPoint1", &TaskComplete::ParkingPoint1)
      .field("IncidentCamera2", &TaskComplete::IncidentCamera2)
      .field("Incident2", &TaskComplete::Incident2)
      .field("ParkingPoint2", &TaskComplete::ParkingPoint2)
      .field("IncidentCamera", &TaskComplete::IncidentCamera)
      .field("Incident", &TaskComplete::Incident)
      .field("ParkingPoint", &TaskComplete::ParkingPoint)
      .field("Hud", &TaskComplete::Hud)
      .field("DriveCamera", &TaskComplete::DriveCamera)
      .field("SwitchFade", &TaskComplete::SwitchFade)
      .field("DriveCanvas", &TaskComplete::DriveCanvas)
      .field("MissionPanel", &TaskComplete::MissionPanel)
      .field("ControllerButtons", &TaskComplete::ControllerButtons)
      .field("MissionDetails", &TaskComplete::MissionDetails)
      .field("count", &TaskComplete::count)
      .field("WaterSound", &TaskComplete::WaterSound)
      .field("ResetButton", &TaskComplete::ResetButton)
      .field("CallingPanel", &TaskComplete::CallingPanel)
      .field("TimerBG", &TaskComplete::TimerBG)
      .field("Map", &TaskComplete::Map)
      .field("StartPoints", &TaskComplete::StartPoints)
      .op("LevelSwitcher", &TaskComplete::LevelSwitcher)
      .op("CallingCoroutine", &TaskComplete::CallingCoroutine)
      .op("Destination", &TaskComplete::Destination)
      .op("NextLevelActivate", &TaskComplete::NextLevelActivate);
}

// The op name `wait` turns up in two chains of this group and once more in
// DumpyardAnimationControl. Each binds its own class's method, so the name means something only
// together with its component.
void registerFirefighting(blz::TypeRegistry& r) {
  // TrashBin switches off MoveUpButton, MoveDownButton and SafeLayer in its first frame without a
  // null test, so these references must be set by then. InsideCheck, while true, keeps the parking
  // panel from being raised. The static `instance` is not a field, since the component sets it
  // itself. `wait` is also the string TrashBin passes to callLater, so the two should change
  // together.
  r.component<TrashBin>("TrashBin")
      .field("ParkingPanel", &TrashBin::ParkingPanel)
      .field("OriginalTruck", &TrashBin::OriginalTruck)
      .field("Particles", &TrashBin::Particles)
      .field("StairMovement", &TrashBin::StairMovement)
      .field("InsideCheck", &TrashBin::InsideCheck)
      .field("WaterPaticles", &TrashBin::WaterPaticles)
      .field("Camera", &TrashBin::Camera)
      .field("MoveUpButton", &TrashBin::MoveUpButton)
      .field("MoveDownButton", &TrashBin::MoveDownButton)
      .field("SafeLayer", &TrashBin::SafeLayer)
      .field("ParkingArea", &TrashBin::ParkingArea)
      .field("ResetButton", &TrashBin::ResetButton)
      .field("WaterHose", &TrashBin::WaterHose)
      .op("waiting", &TrashBin::waiting)
      .op("wait", &TrashBin::wait);

  // ParkingPanel and OriginalTruck are fields of TrashBin as well. TrashBin::waiting() returns
  // early while its panel is active, so where both components refer to the same panel, it has to
  // be off before that call can park the truck.
  r.component<LoadingScript>("LoadingScript")
      .field("LoadingBar", &LoadingScript::LoadingBar)
      .field("speed", &LoadingScript::speed)
      .field("Loading", &LoadingScript::Loading)
      .field("ParkingPanel", &LoadingScript::ParkingPanel)
      .field("FadePanel", &LoadingScript::FadePanel)
      .field("ControllerButton", &LoadingScript::ControllerButton)
      .field("OriginalTruck", &LoadingScript::OriginalTruck)
      .op("wait", &LoadingScript::wait);

  // Both op names end in a double l, as the methods do; whatever uses them by name has to spell
  // them this way.
  r.component<StairController>("StairController")
      .field("Stair", &StairController::Stair)
      .field("StairAnimator", &StairController::StairAnimator)
      .field("SetHeight", &StairController::SetHeight)
      .op("StairUPControll", &StairController::StairUPControll)
      .op("StairDownControll", &StairController::StairDownControll);

  r.component<ParticleCollision>("ParticleCollision")
      .field("ConvertedPHB", &ParticleCollision::ConvertedPHB)
      .field("sendDamage", &ParticleCollision::sendDamage);

  r.component<LevelComplete>("LevelComplete")
      .field("Particles", &LevelComplete::Particles)
      .field("LastLevel", &LevelComplete::LastLevel)
      .field("CompletionStarted", &LevelComplete::CompletionStarted)
      .field("FireParticlesSound", &LevelComplete::FireParticlesSound)
      .op("CheckNull", &LevelComplete::CheckNull);

  r.component<ExplosionOccurance>("ExplosionOccurance")
      .field("ExplosionParticles", &ExplosionOccurance::ExplosionParticles)
      .field("FireParticle", &ExplosionOccurance::FireParticle)
      .field("HitSound", &ExplosionOccurance::HitSound);

  r.component<DetectWaterCollision>("DetectWaterCollision");
}

// Beside object references, this group exposes tuning values such as spinDegrees, showSeconds and
// slowKmh, so they can differ from one component to the next without a code change.
void registerHazards(blz::TypeRegistry& r) {
  r.component<CheckTriggers>("CheckTriggers")
      .field("OriginalTruck", &CheckTriggers::OriginalTruck)
      .field("Camera", &CheckTriggers::Camera)
      .field("GetLife", &CheckTriggers::GetLife)
      .field("HealthCounter", &CheckTriggers::HealthCounter)
      .field("Hearts", &CheckTriggers::Hearts)
      .op("RefillHearts", &CheckTriggers::RefillHearts);

  r.component<CoinPickup>("CoinPickup")
      .field("Value", &CoinPickup::Value)
      .field("sound", &CoinPickup::sound)
      .field("spinDegrees", &CoinPickup::spinDegrees);

  r.component<FireOutNotice>("FireOutNotice")
      .field("Notice", &FireOutNotice::Notice)
      .field("Count", &FireOutNotice::Count)
      .field("sound", &FireOutNotice::sound)
      .field("showSeconds", &FireOutNotice::showSeconds)
      .op("FireOut", &FireOutNotice::FireOut)
      .op("HideNotice", &FireOutNotice::HideNotice);
  r.component<CrashFeedback>("CrashFeedback")
      .field("flash", &CrashFeedback::flash)
      .field("hitSound", &CrashFeedback::hitSound)
      .field("notice", &CrashFeedback::notice)
      .field("noticeSeconds", &CrashFeedback::noticeSeconds)
      .field("flashAlpha", &CrashFeedback::flashAlpha)
      .field("flashSeconds", &CrashFeedback::flashSeconds)
      .field("shakeMetres", &CrashFeedback::shakeMetres)
      .field("shakeSeconds", &CrashFeedback::shakeSeconds)
      .op("OnHeartLost", &CrashFeedback::OnHeartLost);

  r.component<HazardName>("HazardName").field("Name", &HazardName::Name);

  // Both strings keep the members' spelling `Orginal`, unlike the OriginalTruck field of TrashBin,
  // LoadingScript and CheckTriggers.
  r.component<Stop_Truck>("Stop_Truck")
      .field("GreenOrginalTruck", &Stop_Truck::GreenOrginalTruck)
      .field("YellowOrginalTruck", &Stop_Truck::YellowOrginalTruck);

  // The collision callback is a virtual override from Behaviour and needs no op; only the two
  // references are registered.
  r.component<TyreBrust>("TyreBrust")
      .field("RigidBodyHeliCopter", &TyreBrust::RigidBodyHeliCopter)
      .field("FireParticles", &TyreBrust::FireParticles);

  // Player has to be set before the first frame, as onFirstFrame is the only method the class
  // declares and nothing there picks up a later change.
  r.component<TellAboutPlayerCar>("TellAboutPlayerCar")
      .field("Player", &TellAboutPlayerCar::Player);

  // The private warned_ flag stays out, as it is run state that onEnable resets. With the defaults
  // of 22 km/h and 30 m, a truck at exactly 22 gets no warning, while one at 23 and exactly 30 m
  // away still can, if its heading fits.
  r.component<TurnAlert>("TurnAlert")
      .field("TurnCarrier", &TurnAlert::TurnCarrier)
      .field("Notice", &TurnAlert::Notice)
      .field("slowKmh", &TurnAlert::slowKmh)
      .field("warnWithin", &TurnAlert::warnWithin);
}

// The aliases D and C are local to this function and only shorten the member pointers; the
// registered names are the full strings.
void registerSetPieces(blz::TypeRegistry& r) {
  // The tag that the bin reacts to is the constant kTruckTag and not a field, so it is the same
  // for each TiltBin and changes only in the header.
  r.component<TiltBin>("TiltBin")
      .field("TiltingBin", &TiltBin::TiltingBin)
      .field("GarbageLoadingSound", &TiltBin::GarbageLoadingSound);
  using D = DumpyardAnimationControl;
  // Easily mixed up with DumpYardAnimationController below: the two are separate classes whose
  // names differ in the case of one letter and in the ending. This one has more fields and a
  // `wait` op.
  r.component<D>("DumpyardAnimationControl")
      .field("OriginalTruck", &D::OriginalTruck)
      .field("Camera", &D::Camera)
      .field("AnimatedTruck", &D::AnimatedTruck)
      .field("ControllerButtons", &D::ControllerButtons)
      .field("FadePanel", &D::FadePanel)
      .field("Hud", &D::Hud)
      .field("MapView", &D::MapView)
      .field("Stop", &D::Stop)
      .field("Particles", &D::Particles)
      .op("wait", &D::wait);
  r.component<DumpYardAnimationController>("DumpYardAnimationController")
      .field("OriginalTruck", &DumpYardAnimationController::OriginalTruck)
      .field("Camera", &DumpYardAnimationController::Camera)
      .field("AnimatedTruck", &DumpYardAnimationController::AnimatedTruck);
  using C = CeilingCraneController;
  // The rail and the magnet each have their own pair of limits. Magent and ySpeedMAgnet spell the
  // same word in two ways, so copy these strings exactly.
  r.component<C>("CeilingCraneController")
      .field("SlidingRail", &C::SlidingRail)
      .field("Magent", &C::Magent)
      .field("ySpeed", &C::ySpeed)
      .field("ySpeedMAgnet", &C::ySpeedMAgnet)
      .field("xMinLimit_SlidingRail", &C::xMinLimit_SlidingRail)
      .field("xMaxLimit_SlidingRail", &C::xMaxLimit_SlidingRail)
      .field("xMinLimit_Magent", &C::xMinLimit_Magent)
      .field("xMaxLimit_Magent", &C::xMaxLimit_Magent)
      .field("rotationSpeed", &C::rotationSpeed)
      .field("XMotion", &C::XMotion)
      .field("YMotion", &C::YMotion)
      .field("DropPoint", &C::DropPoint);
  // Only the object and the delay can be set. The linger time is a compile-time constant of 10 s,
  // and Garbage_Throw is not an op, so it has no name in the registry.
  r.component<Throw_Garbage_CutScene>("Throw_Garbage_CutScene")
      .field("Garbage", &Throw_Garbage_CutScene::Garbage)
      .field("delay", &Throw_Garbage_CutScene::delay);
}

}  // namespace

// Has to run before anything looks up one of these components by name. No component appears in
// more than one group.
void registerMissionsTypes() {
  blz::TypeRegistry& registry = blz::TypeRegistry::global();
  registerSequencing(registry);
  registerFirefighting(registry);
  registerHazards(registry);
  registerSetPieces(registry);
}

}  // namespace game
