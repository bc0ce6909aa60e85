#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace blz {
class Camera;
class Engine;
class SceneObject;
}  // namespace blz

namespace game {

// Keeps exactly one of its cameras' objects active and moves on to the next on a button or
// the key C: the driving views of a level (behind, high, bonnet, cannon). The game takes the
// chosen view off the screen for its cut-aways and the parked cannon view and puts it back
// afterwards; meanwhile none of the cameras draws and switching waits.
class CameraIndexChange : public blz::Behaviour {
 public:
  std::vector<blz::Ref<blz::Camera>> cameras;

  void onFirstFrame() override;
  void onFrame() override;
  void changeCamera();

  void showChosen(bool shown);
  bool chosenShown() const { return shown_; }
  int activeIndex() const { return currentCameraIndex; }
  bool holds(const blz::SceneObject& cameraObject) const;
  // The active switcher whose list holds `cameraObject`'s camera, if any.
  static CameraIndexChange* holding(const blz::Engine& engine,
                                    const blz::SceneObject& cameraObject);

 private:
  void setCameraActive(int index, bool active);
  void reportActive() const;

  int currentCameraIndex = 0;
  bool shown_ = true;
};

}  // namespace game
