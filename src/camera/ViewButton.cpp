/*
 * Passes a click on to CameraIndexChange's static changeActive with this engine.
 */
#include "camera/ViewButton.h"

#include "camera/CameraIndexChange.h"
#include "platform/core/Engine.h"

namespace game {

void ViewButton::NextView() {
  CameraIndexChange::changeActive(engine());
}

}  // namespace game
