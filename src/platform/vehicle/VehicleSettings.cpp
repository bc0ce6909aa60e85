/*
 * Passes the scene's start control mode to VehicleController when the object is created.
 */
#include "platform/vehicle/VehicleSettings.h"

#include "platform/vehicle/VehicleController.h"

namespace blz {

void VehicleSettings::onCreate() {
  VehicleController::configureStartMode(startControlMode);
}

}  // namespace blz
