#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/RunStatic.h"
#include "platform/vehicle/SteeringWheelDrag.h"
#include "platform/vehicle/VehicleInput.h"

namespace blz {

class Engine;
class SceneObject;
class UiLayoutPass;

// The on-screen driving controls, on the DriveCanvas object. It shows the group of the current
// mobile control mode (touch buttons 0, tilt 1, steering wheel 2) and hides the others, at once
// when the mode changes, and turns the fingers (or the mouse) on its controls into driving
// input for the trucks: left and right buttons, a steering wheel that is dragged round, or tilt
// (on desktop the pointer's horizontal place on the screen stands in for the device's tilt),
// with accelerate and brake buttons in every mode. Several fingers work at once. Deactivating
// the canvas, or scaling it or a control to zero, takes those controls away.
class DriveCanvas : public Behaviour {
 public:
  // Shown only in their mode.
  Ref<SceneObject> touchButtons;
  Ref<SceneObject> tiltControls;
  Ref<SceneObject> steeringWheelControls;
  // The controls themselves (UI elements), wherever they sit.
  Ref<SceneObject> steerLeft;
  Ref<SceneObject> steerRight;
  Ref<SceneObject> accelerate;
  Ref<SceneObject> brake;
  Ref<SceneObject> steeringWheel;
  float wheelMaxAngle = 180;
  float wheelReturnSpeed = 400;
  // Tilt: the pointer this far from the middle (share of half the screen) steers fully, and
  // within the dead zone not at all.
  float tiltRange = 0.8f;
  float tiltDeadZone = 0.06f;

  // What the active canvases ask of the trucks now (their requests combined).
  static VehicleInput activeInput(Engine& engine);
  // Applies the current mode to every active canvas (the vehicle module calls it).
  static void showModeEverywhere();

  // This canvas's request this frame, worked out once per frame: by the first truck that asks
  // in a physics step, else in the per-frame step, so no pointer movement is missed.
  const VehicleInput& sample();
  void showMode();
  float wheelAngle() const { return wheel_.angle(); }
  // The wheel's turn on screen, degrees: the finger's, else the keyboard's or gamepad's steering.
  float shownWheelAngle() const { return shownAngle_; }

  void onEnable() override;
  void onFrame() override { sample(); }
  void onDisable() override;

 private:
  struct Touch {
    std::int64_t id;
    glm::vec2 at;
  };
  std::vector<Touch> fingersDown() const;
  void steerWithWheel(const UiLayoutPass* placed, const std::vector<Touch>& fingers, float seconds);
  void showWheel(float seconds);
  float tiltSteer(const UiLayoutPass& placed);
  bool held(const UiLayoutPass* placed, const Ref<SceneObject>& control,
            const std::vector<Touch>& fingers) const;

  static inline RunStatic<std::vector<Ref<DriveCanvas>>> active_{};

  SteeringWheelDrag wheel_;
  VehicleInput input_;
  std::uint64_t sampledFrame_ = ~std::uint64_t{0};
  double sampledAt_ = 0;
  float tilt_ = 0;
  float shownAngle_ = 0;
};

}  // namespace blz
