#include "camera/CameraController.h"
#include "camera/CameraIndexChange.h"
#include "camera/CameraTypes.h"
#include "camera/CharacterControl.h"
#include "camera/CustomInputForATV.h"
#include "camera/MobileControl.h"
#include "camera/MouseMovement.h"
#include "camera/RG_RotateAround.h"
#include "camera/SmoothFollowCamera.h"
#include "camera/SmoothLookAt.h"
#include "camera/TouchControl.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Camera.h"

namespace game {
namespace {

void registerCameras(blz::TypeRegistry& r) {
  r.component<CameraController>("CameraController")
      .field("target", &CameraController::target)
      .field("lookAtOffset", &CameraController::lookAtOffset)
      .field("followPosition", &CameraController::followPosition)
      .field("useRotation", &CameraController::useRotation)
      .field("tiltWithSlopes", &CameraController::tiltWithSlopes)
      .field("followSpeed", &CameraController::followSpeed)
      .op("SetMiningPosition", &CameraController::SetMiningPosition);
  r.component<SmoothFollowCamera>("SmoothFollowCamera")
      .field("target", &SmoothFollowCamera::target)
      .field("distance", &SmoothFollowCamera::distance)
      .field("height", &SmoothFollowCamera::height)
      .field("heightDamping", &SmoothFollowCamera::heightDamping)
      .field("rotationDamping", &SmoothFollowCamera::rotationDamping);
  r.component<SmoothLookAt>("SmoothLookAt")
      .field("target", &SmoothLookAt::target)
      .field("Distance", &SmoothLookAt::Distance)
      .field("timeAIattack", &SmoothLookAt::timeAIattack);
  r.component<CameraIndexChange>("CameraIndexChange")
      .field("cameras", &CameraIndexChange::cameras)
      .op("changeCamera", &CameraIndexChange::changeCamera);
  r.component<RG_RotateAround>("RG_RotateAround")
      .field("target", &RG_RotateAround::target)
      .field("speed", &RG_RotateAround::speed)
      .field("lookHeight", &RG_RotateAround::lookHeight);
}

void registerPointerTools(blz::TypeRegistry& r) {
  r.component<MouseMovement>("MouseMovement");
  r.component<CustomInputForATV>("CustomInputForATV")
      .field("StartPosition", &CustomInputForATV::StartPosition)
      .op("OnReposition", &CustomInputForATV::OnReposition);
  r.component<TouchControl>("TouchControl")
      .field("rotationSpeed", &TouchControl::rotationSpeed)
      .field("damping", &TouchControl::damping)
      .field("anywhere", &TouchControl::anywhere);
  r.component<CharacterControl>("CharacterControl")
      .field("head", &CharacterControl::head)
      .field("footsteps", &CharacterControl::footsteps)
      .field("stride", &CharacterControl::stride)
      .field("walkSpeed", &CharacterControl::walkSpeed)
      .field("lookSpeed", &CharacterControl::lookSpeed)
      .field("stickLookSpeed", &CharacterControl::stickLookSpeed)
      .field("maxPitch", &CharacterControl::maxPitch)
      .field("gravity", &CharacterControl::gravity)
      .field("stepOutDistance", &CharacterControl::stepOutDistance)
      .op("StepOutOf", &CharacterControl::StepOutOf);
  r.component<MobileControl>("MobileControl")
      .field("stickPad", &MobileControl::stickPad)
      .field("stickBase", &MobileControl::stickBase)
      .field("stickKnob", &MobileControl::stickKnob)
      .field("lookPad", &MobileControl::lookPad)
      .field("stickRadius", &MobileControl::stickRadius)
      .field("lookSpeed", &MobileControl::lookSpeed);
}

}  // namespace

void registerCameraTypes() {
  auto& registry = blz::TypeRegistry::global();
  registerCameras(registry);
  registerPointerTools(registry);
}

}  // namespace game
