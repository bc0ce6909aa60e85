#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace blz {
class Camera;
class Engine;
class SceneObject;
class Text;
}  // namespace blz

namespace game {

// Keeps exactly one of its cameras' objects active and moves on to the next on a button or
// the key C: the driving views of a level (behind, high, bonnet, cannon). The game takes the
// chosen view off the screen for its cut-aways and the parked cannon view and puts it back
// afterwards; meanwhile none of the cameras draws and switching waits.
class CameraIndexChange : public blz::Behaviour {
 public:
  std::vector<blz::Ref<blz::Camera>> cameras;
  // The choice is stored ("DrivingView") and the next level starts with it.
  bool remembered = false;
  // Shown for `nameSeconds` when the view changes: viewNames[i] for camera i, else the
  // camera object's name.
  blz::Ref<blz::Text> viewName;
  std::vector<std::string> viewNames;
  float nameSeconds = 1.2f;

  void onCreate() override;
  void onFirstFrame() override;
  void onFrame() override;
  void changeCamera();
  // What an on-screen view button does: every active switcher moves on.
  static void changeActive(const blz::Engine& engine);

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
  int storedIndex() const;
  void storeIndex() const;
  void showName(bool shown);

  int currentCameraIndex = 0;
  bool shown_ = true;
  float nameLeft_ = 0;
};

}  // namespace game
