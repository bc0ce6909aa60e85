/*
 * Publishes the rotation's tunable members to the global type registry under their scene names;
 * the key ramp is not among them, so its shape comes from code alone.
 */
#include "platform/joystick/register_joystick.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/joystick/TouchRotation.h"

namespace blz {

void registerJoystickTypes() {
  TypeRegistry::global()
      .component<TouchRotation>("TouchRotation")
      .field("sensitivity", &TouchRotation::sensitivity)
      .field("minimumAngle", &TouchRotation::minimumAngle)
      .field("maximumAngle", &TouchRotation::maximumAngle)
      .field("touchPad", &TouchRotation::touchPad)
      .field("dragSpeedForFullAxis", &TouchRotation::dragSpeedForFullAxis)
      .field("stickExpo", &TouchRotation::stickExpo);
}

}  // namespace blz
