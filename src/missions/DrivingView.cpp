/*
 * Switches the driving view through the CameraIndexChange that holds the chase camera, or the
 * camera's own object where none does.
 */
#include "missions/DrivingView.h"

#include "camera/CameraIndexChange.h"
#include "platform/core/SceneObject.h"

namespace game::drivingview {

void show(blz::SceneObject& chaseCamera, bool shown) {
  if (auto* views = CameraIndexChange::holding(chaseCamera.engine(), chaseCamera))
    views->showChosen(shown);
  else
    chaseCamera.setActive(shown);
}

}  // namespace game::drivingview
