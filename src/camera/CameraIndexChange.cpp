/*
 * Cycles through a list of cameras by switching their objects on and off. The current index says
 * which view is chosen, and a separate flag says whether it may be on screen, so hiding the view
 * does not lose the choice. Key presses and the static call both end in changeCamera(), which
 * moves the index, swaps the objects, stores the choice if asked to and starts the countdown for
 * the name label that onFrame() runs down.
 */
#include "camera/CameraIndexChange.h"

#include "common/PreferenceKeys.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"

namespace game {

void CameraIndexChange::onCreate() {
  showName(false);
}

void CameraIndexChange::onFirstFrame() {
  // Set before the loop, which switches off every camera but this one.
  currentCameraIndex = remembered ? storedIndex() : 0;
  for (int i = 0; i < static_cast<int>(cameras.size()); ++i)
    if (i != currentCameraIndex) setCameraActive(i, false);
  // If the view was hidden before this first frame, it stays off until showChosen(true).
  if (cameras.empty() || !shown_) return;
  setCameraActive(currentCameraIndex, true);
  reportActive();
}

void CameraIndexChange::onFrame() {
  const auto* input = engine().findService<blz::Input>();
  if (input && input->actionPressed(blz::ControlAction::ChangeView)) changeCamera();
  // Zero or less means no name is up, so the label is switched off once, when the countdown runs
  // out.
  if (nameLeft_ <= 0) return;
  nameLeft_ -= time().realDelta();
  if (nameLeft_ <= 0) showName(false);
}

void CameraIndexChange::changeActive(const blz::Engine& engine) {
  for (CameraIndexChange* views : engine.findComponents<CameraIndexChange>())
    if (views->enabled()) views->changeCamera();
}

void CameraIndexChange::changeCamera() {
  // Nothing to switch to (the level's list may be empty), or the view is off the screen.
  if (cameras.empty() || !shown_) return;
  const int previous = currentCameraIndex;
  currentCameraIndex += 1;
  blz::Log::info("C button has been pressed. Switching to the next camera");
  setCameraActive(previous, false);
  // With four cameras, index 3 becomes 4 and wraps to 0. The old view is already off by now, so
  // two are not on together; a single camera goes off and on again.
  if (currentCameraIndex >= static_cast<int>(cameras.size())) currentCameraIndex = 0;
  setCameraActive(currentCameraIndex, true);
  reportActive();
  if (remembered) storeIndex();
  if (viewName) {
    const auto index = static_cast<std::size_t>(currentCameraIndex);
    const auto* camera = cameras[index].get();
    // A names list shorter than the camera list is fine: the remaining views fall back to the
    // object's name, or to an empty text if the camera reference is empty.
    viewName->setText(index < viewNames.size() ? viewNames[index]
                      : camera                 ? camera->object().name()
                                               : std::string());
    // Another change while a name is up starts the full time again.
    nameLeft_ = nameSeconds;
    showName(true);
  }
}

void CameraIndexChange::showChosen(bool shown) {
  // The index is left alone, so showing again brings back the same view.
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
  // Makes any index harmless here, including 0 with an empty list.
  if (index < 0 || index >= static_cast<int>(cameras.size())) return;
  if (auto* camera = cameras[static_cast<std::size_t>(index)].get())
    camera->object().setActive(active);
}

int CameraIndexChange::storedIndex() const {
  const auto* prefs = engine().findService<blz::PreferenceStore>();
  const int stored = prefs ? prefs->readInt(keys::kDrivingView) : 0;
  // The stored number may come from a level with more views: 5 in a list of four falls back to 0,
  // as does a negative one.
  return stored >= 0 && stored < static_cast<int>(cameras.size()) ? stored : 0;
}

void CameraIndexChange::storeIndex() const {
  if (auto* prefs = engine().findService<blz::PreferenceStore>())
    prefs->writeInt(keys::kDrivingView, currentCameraIndex);
}

void CameraIndexChange::showName(bool shown) {
  if (viewName) viewName->object().setActive(shown);
}

void CameraIndexChange::reportActive() const {
  // Indexes without a range check, so callers first make sure the list is not empty and the index
  // has been wrapped.
  const auto* camera = cameras[static_cast<std::size_t>(currentCameraIndex)].get();
  if (!camera) return;
  blz::Log::info("Camera with name: " + camera->object().name() + ", is now enabled");
}

}  // namespace game
