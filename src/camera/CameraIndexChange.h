#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace blz {
class Camera;
}

namespace game {

// Keeps exactly one of its cameras' objects active and moves on to the next on a button or
// the key C: the driving views of a level (behind, high, bonnet, cannon).
class CameraIndexChange : public blz::Behaviour {
 public:
  std::vector<blz::Ref<blz::Camera>> cameras;

  void onFirstFrame() override;
  void onFrame() override;
  void changeCamera();

  int activeIndex() const { return currentCameraIndex; }

 private:
  void setCameraActive(int index, bool active);
  void reportActive() const;

  int currentCameraIndex = 0;
};

}  // namespace game
