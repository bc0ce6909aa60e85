/*
 * Turns fingers, or the mouse, on the on-screen controls into one VehicleInput per canvas and
 * frame. Enabled canvases register in the shared active_ list, which activeInput walks to combine
 * the requests of those belonging to one engine. sample does its work on the first call in a
 * frame: it collects the pointers, lays out the UI when needed, reads the pedals, then steers by
 * buttons, tilt or wheel according to the mode. Later calls in that frame get the stored result,
 * so several trucks can ask without moving the wheel twice.
 */
#include "platform/vehicle/DriveCanvas.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/UiLayoutPass.h"
#include "platform/vehicle/DeviceDriving.h"
#include "platform/vehicle/VehicleController.h"

namespace blz {

namespace {
// Caps the time one sample may cover, so that at 400 degrees per second the wheel springs back at
// most 40 degrees after a long pause.
constexpr float kLongestFrame = 0.1f;

void showIf(const Ref<SceneObject>& group, bool shown) {
  if (group && group->activeFlag() != shown) group->setActive(shown);
}
}  // namespace

VehicleInput DriveCanvas::activeInput(Engine& engine) {
  VehicleInput out;
  const std::vector<Ref<DriveCanvas>> canvases = active_.get();
  for (const Ref<DriveCanvas>& c : canvases)
    if (c && c->activeAndEnabled() && &c->engine() == &engine)
      out = VehicleInput::combine(out, c->sample());
  return out;
}

void DriveCanvas::showModeEverywhere() {
  // A copy, so the loop's iterators stay valid even if active_ changes while groups are switched.
  const std::vector<Ref<DriveCanvas>> canvases = active_.get();
  for (const Ref<DriveCanvas>& c : canvases)
    if (c) c->showMode();
}

void DriveCanvas::onEnable() {
  active_.get().emplace_back(this);
  showMode();
}

void DriveCanvas::onDisable() {
  std::erase_if(active_.get(), [this](const Ref<DriveCanvas>& c) { return !c || c.get() == this; });
  wheel_.release();
  input_ = {};
}

void DriveCanvas::showMode() {
  const int mode = VehicleController::mobileControlMode();
  showIf(touchButtons, mode == VehicleController::kTouchButtons);
  showIf(tiltControls, mode == VehicleController::kTilt);
  showIf(steeringWheelControls, mode == VehicleController::kSteeringWheel);
}

const VehicleInput& DriveCanvas::sample() {
  const Time& clock = engine().time();
  if (clock.frameCount() == sampledFrame_) return input_;
  const float seconds =
      sampledFrame_ == ~std::uint64_t{0}
          ? 0
          : std::clamp(static_cast<float>(clock.gameClock() - sampledAt_), 0.0f, kLongestFrame);
  sampledFrame_ = clock.frameCount();
  sampledAt_ = clock.gameClock();

  const std::vector<Touch> fingers = fingersDown();
  // With no finger down nothing is held; only tilt steering reads where the mouse hovers.
  std::optional<UiLayoutPass> layout;
  // Without a layout, held answers false and the wheel is released. Tilt mode must build one even
  // with no finger down, because tiltSteer is handed *placed below.
  if (!fingers.empty() || VehicleController::mobileControlMode() == VehicleController::kTilt)
    layout.emplace(engine());
  const UiLayoutPass* placed = layout ? &*layout : nullptr;
  VehicleInput in;
  in.throttle = held(placed, accelerate, fingers) ? 1.0f : 0.0f;
  in.brake = held(placed, brake, fingers) ? 1.0f : 0.0f;
  switch (VehicleController::mobileControlMode()) {
    case VehicleController::kTouchButtons:
      in.steer = (held(placed, steerRight, fingers) ? 1.0f : 0.0f) -
                 (held(placed, steerLeft, fingers) ? 1.0f : 0.0f);
      break;
    case VehicleController::kTilt:
      in.steer = tiltSteer(*placed);
      break;
    default:
      break;
  }
  // Runs in every mode, so a wheel left turned still springs back after a mode switch. It must
  // come before steer() is read, to include this frame's drag.
  steerWithWheel(placed, fingers, seconds);
  if (VehicleController::mobileControlMode() == VehicleController::kSteeringWheel)
    in.steer = wheel_.steer();
  input_ = in;
  return input_;
}

std::vector<DriveCanvas::Touch> DriveCanvas::fingersDown() const {
  std::vector<Touch> fingers;
  const Input* input = engine().findService<Input>();
  if (!input) return fingers;
  for (const Pointer& t : input->touches())
    if (t.down) fingers.push_back({t.id, t.position});
  // The pointer counts as a finger only when the touch list is empty, so it cannot add a second
  // press beside real touches.
  if (input->touches().empty() && input->pointer().down)
    fingers.push_back({input->pointer().id, input->pointer().position});
  return fingers;
}

bool DriveCanvas::held(const UiLayoutPass* placed, const Ref<SceneObject>& control,
                       const std::vector<Touch>& fingers) const {
  if (!control || !placed) return false;
  const PlacedElement* e = placed->find(*control);
  if (!e) return false;
  // Goes by where the fingers are now, not where they went down, so a finger sliding from one
  // button to another switches control.
  return std::any_of(fingers.begin(), fingers.end(),
                     [&](const Touch& f) { return e->contains(f.at); });
}

void DriveCanvas::steerWithWheel(const UiLayoutPass* placed, const std::vector<Touch>& fingers,
                                 float seconds) {
  wheel_.maxAngle = wheelMaxAngle;
  wheel_.returnSpeed = wheelReturnSpeed;
  const PlacedElement* e = steeringWheel && placed ? placed->find(*steeringWheel) : nullptr;
  if (!e) {
    wheel_.release();
  } else if (wheel_.grabbed()) {
    auto finger = std::find_if(fingers.begin(), fingers.end(),
                               [&](const Touch& f) { return f.id == *wheel_.pointer(); });
    if (finger == fingers.end())
      wheel_.release();
    else
      wheel_.drag(finger->id, finger->at, e->screenCenter());
  } else {
    for (const Touch& f : fingers)
      if (e->contains(f.at)) {
        wheel_.grab(f.id, f.at, e->screenCenter());
        break;
      }
  }
  wheel_.update(seconds);
  showWheel(seconds);
}

// The wheel on screen turns with the keyboard's and the gamepad's steering too, at the speed it
// springs back, unless a finger holds it.
void DriveCanvas::showWheel(float seconds) {
  float wanted = wheel_.angle();
  if (const Input* input = engine().findService<Input>(); input && !wheel_.grabbed())
    if (const float device = DeviceDriving::read(*input).steer; device != 0)
      wanted = device * wheelMaxAngle;
  const float step = wheelReturnSpeed * seconds;
  // A held wheel is shown at the finger's angle at once; otherwise it closes in by at most step, 8
  // degrees for 0.02 s at 400 degrees per second.
  shownAngle_ =
      wheel_.grabbed() ? wanted : shownAngle_ + std::clamp(wanted - shownAngle_, -step, step);
  if (steeringWheel)
    steeringWheel->setLocalRotation(glm::angleAxis(glm::radians(-shownAngle_), glm::vec3(0, 0, 1)));
}

float DriveCanvas::tiltSteer(const UiLayoutPass& placed) {
  const Input* input = engine().findService<Input>();
  if (!input) return 0;
  const Pointer& p = input->pointer();
  const bool mouse = p.id == Input::kMousePointer && input->touches().empty();
  const bool onPedal = [&] {
    for (const Ref<SceneObject>* c : {&accelerate, &brake})
      if (*c)
        if (const PlacedElement* e = placed.find(**c); e && e->contains(p.position)) return true;
    return false;
  }();
  // Keeps the last steering while the pointer is over a pedal, since the pedal's place on the
  // screen would otherwise steer.
  if (onPedal) return tilt_;
  // A finger steers while it is down; the mouse wherever it hovers, once it has moved.
  if (!(p.down || (mouse && p.position != glm::vec2(0)))) return tilt_ = 0;
  const float half = engine().screen().width * 0.5f;
  const float offset = half > 0 ? (p.position.x - half) / half : 0;
  // With the defaults on a screen 1000 wide, x = 750 gives offset 0.5, beyond 0.44 and span 0.74,
  // so about 0.59 to the right.
  const float beyond = std::max(0.0f, std::abs(offset) - tiltDeadZone);
  // The floor keeps the division defined when tiltRange is not above the dead zone.
  const float span = std::max(0.01f, tiltRange - tiltDeadZone);
  tilt_ = std::copysign(std::min(1.0f, beyond / span), offset);
  return tilt_;
}

}  // namespace blz
