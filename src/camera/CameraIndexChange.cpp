/*
 * Switches camera objects on and off so that the one at currentCameraIndex is shown. The first
 * frame settles the starting state, and each change then switches off the previous camera before
 * switching on the next.
 */
#include "camera/CameraIndexChange.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"

namespace game {

void CameraIndexChange::onFirstFrame() {
  currentCameraIndex = 0;
  // Starts at 1 because camera 0 is switched on below, after the others are off.
  for (int i = 1; i < static_cast<int>(cameras.size()); ++i) setCameraActive(i, false);
  if (cameras.empty()) return;
  setCameraActive(0, true);
  reportActive();
}

void CameraIndexChange::onFrame() {
  const auto* input = engine().findService<blz::Input>();
  if (input && input->actionPressed(blz::ControlAction::ChangeView)) changeCamera();
}

void CameraIndexChange::changeCamera() {
  // With no camera to switch to there is nothing to do: the level's list may be empty.
  if (cameras.empty()) return;
  const int previous = currentCameraIndex;
  currentCameraIndex += 1;
  blz::Log::info("C button has been pressed. Switching to the next camera");
  setCameraActive(previous, false);
  // Wraps to the start: with three cameras, 2 becomes 3 and then 0. A single camera is switched
  // off and straight on again.
  if (currentCameraIndex >= static_cast<int>(cameras.size())) currentCameraIndex = 0;
  setCameraActive(currentCameraIndex, true);
  reportActive();
}

void CameraIndexChange::setCameraActive(int index, bool active) {
  // An index out of range or an empty entry is passed over without effect.
  if (index < 0 || index >= static_cast<int>(cameras.size())) return;
  if (auto* camera = cameras[static_cast<std::size_t>(index)].get())
    camera->object().setActive(active);
}

void CameraIndexChange::reportActive() const {
  // Indexes without a check, so callers must first rule out an empty list.
  const auto* camera = cameras[static_cast<std::size_t>(currentCameraIndex)].get();
  if (!camera) return;
  blz::Log::info("Camera with name: " + camera->object().name() + ", is now enabled");
}

}  // namespace game
