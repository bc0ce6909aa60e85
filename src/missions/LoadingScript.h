#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace blz {
class SceneObject;
class Image;
}  // namespace blz

namespace game {

// The parking bar. It sits inside the parking panel, so it fills only while the truck is in
// the zone and keeps its progress when the truck leaves.
class LoadingScript : public blz::Behaviour {
 public:
  blz::Ref<blz::Image> LoadingBar;
  float speed = 0;  // progress units (of 100) per second
  blz::Ref<blz::SceneObject> Loading;
  blz::Ref<blz::SceneObject> ParkingPanel;
  blz::Ref<blz::SceneObject> FadePanel;
  std::vector<blz::Ref<blz::SceneObject>> ControllerButton;
  blz::Ref<blz::SceneObject> OriginalTruck;

  void onFirstFrame() override;
  void onFrame() override;

  void wait();

  float progress() const { return currentValue; }

 private:
  void parkingDone();

  float currentValue = 0;
};

}  // namespace game
