#include "tutorial/LessonPage.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/vehicle/VehicleController.h"
#include "tutorial/Demo.h"
#include "tutorial/DemoDrive.h"

namespace game {

namespace {

constexpr float kDrivingKmh = 8;    // fast enough to have driven off
constexpr float kRollingKmh = 3;    // braking counts while the truck rolls
constexpr float kFirmInput = 0.5f;  // a deliberate brake, not a touch
// The wheel turned at all: a steering key's share climbs past this within 0.08 s of its press,
// so two 0.3 s taps make up the lesson's 0.4 s. Standing or rolling, the wheel turns alike.
constexpr float kSteering = 0.1f;

}  // namespace

void LessonPage::onEnable() {
  doneFor_ = 0;
  moved_ = false;
}

void LessonPage::onFrame() {
  if (moved_ || action == LessonAction::Read || !Pages) return;
  if (doing()) doneFor_ += static_cast<float>(time().delta());
  if (doneFor_ < holdSeconds) return;
  moved_ = true;
  Pages->OnDemo();
}

bool LessonPage::doing() const {
  // A player who has already stopped in the zone has driven, steered and braked his way there.
  if (Zone && Zone->reached()) return true;
  const auto* vehicle = Truck ? Truck->component<blz::VehicleController>() : nullptr;
  if (!vehicle) return false;
  const blz::VehicleInput& input = vehicle->lastInput();
  const float speed = vehicle->speedKmh();
  switch (action) {
    case LessonAction::Drive:
      return input.throttle > 0 && speed > kDrivingKmh;
    case LessonAction::Steer:
      return std::abs(input.steer) > kSteering;
    case LessonAction::Brake:
      return input.brake > kFirmInput && speed > kRollingKmh;
    default:
      return false;
  }
}

}  // namespace game
