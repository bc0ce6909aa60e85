/*
 * Tells the global type registry which camera components exist, under which names, and which of
 * their members can be reached by name. registerCameraTypes fetches the registry and hands it to a
 * file-local helper, which makes one chained call for each type.
 */
#include "camera/register_camera.h"
#include "camera/CameraController.h"
#include "camera/CameraIndexChange.h"
#include "camera/RG_RotateAround.h"
#include "camera/SmoothFollowCamera.h"
#include "camera/SmoothLookAt.h"
#include "camera/ViewButton.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"

namespace game {
namespace {

void registerCameras(blz::TypeRegistry& r) {
  // The quoted texts are separate from the C++ identifiers: renaming a member leaves its
  // registered name as it was, while editing the text changes the name itself.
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
      .field("turnRate", &SmoothLookAt::turnRate)
      .field("Distance", &SmoothLookAt::Distance)
      .field("timeAIattack", &SmoothLookAt::timeAIattack);
  // changeCamera is registered as an operation; the static changeActive is not, and ViewButton
  // reaches that one from C++.
  r.component<CameraIndexChange>("CameraIndexChange")
      .field("cameras", &CameraIndexChange::cameras)
      .field("remembered", &CameraIndexChange::remembered)
      .field("viewName", &CameraIndexChange::viewName)
      .field("viewNames", &CameraIndexChange::viewNames)
      .field("nameSeconds", &CameraIndexChange::nameSeconds)
      .op("changeCamera", &CameraIndexChange::changeCamera);
  // There are no fields to register; the operation's name lets a button's click be bound to it.
  r.component<ViewButton>("ViewButton").op("NextView", &ViewButton::NextView);
  r.component<RG_RotateAround>("RG_RotateAround")
      .field("target", &RG_RotateAround::target)
      .field("speed", &RG_RotateAround::speed)
      .field("lookHeight", &RG_RotateAround::lookHeight);
}

}  // namespace

void registerCameraTypes() {
  // Held by reference, so the types land in the shared registry.
  auto& registry = blz::TypeRegistry::global();
  registerCameras(registry);
}

}  // namespace game
