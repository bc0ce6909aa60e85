#include "camera/CameraIndexChange.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"

namespace game {

void CameraIndexChange::onFirstFrame() {
  currentCameraIndex = 0;
  for (int i = 1; i < static_cast<int>(cameras.size()); ++i) setCameraActive(i, false);
  if (cameras.empty() || !shown_) return;
  setCameraActive(0, true);
  reportActive();
}

void CameraIndexChange::onFrame() {
  const auto* input = engine().findService<blz::Input>();
  if (input && input->actionPressed(blz::ControlAction::ChangeView)) changeCamera();
}

void CameraIndexChange::changeCamera() {
  // Nothing to switch to (the level's list may be empty), or the view is off the screen.
  if (cameras.empty() || !shown_) return;
  const int previous = currentCameraIndex;
  currentCameraIndex += 1;
  blz::Log::info("C button has been pressed. Switching to the next camera");
  setCameraActive(previous, false);
  if (currentCameraIndex >= static_cast<int>(cameras.size())) currentCameraIndex = 0;
  setCameraActive(currentCameraIndex, true);
  reportActive();
}

void CameraIndexChange::showChosen(bool shown) {
  shown_ = shown;
  for (int i = 0; i < static_cast<int>(cameras.size()); ++i)
    setCameraActive(i, shown && i == currentCameraIndex);
}

bool CameraIndexChange::holds(const blz::SceneObject& cameraObject) const {
  for (const auto& camera : cameras)
    if (camera && &camera->object() == &cameraObject) return true;
  return false;
}

CameraIndexChange* CameraIndexChange::holding(const blz::Engine& engine,
                                              const blz::SceneObject& cameraObject) {
  for (CameraIndexChange* views : engine.findComponents<CameraIndexChange>())
    if (views->holds(cameraObject)) return views;
  return nullptr;
}

void CameraIndexChange::setCameraActive(int index, bool active) {
  if (index < 0 || index >= static_cast<int>(cameras.size())) return;
  if (auto* camera = cameras[static_cast<std::size_t>(index)].get())
    camera->object().setActive(active);
}

void CameraIndexChange::reportActive() const {
  const auto* camera = cameras[static_cast<std::size_t>(currentCameraIndex)].get();
  if (!camera) return;
  blz::Log::info("Camera with name: " + camera->object().name() + ", is now enabled");
}

}  // namespace game
