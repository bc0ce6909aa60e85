/*
 * Enters the pointer and walking components in the global type registry, each with the fields and
 * operations that can be reached by name. Runtime state such as timers, held pointers and drag
 * offsets is left out.
 */
#include "controls/register_controls.h"

#include "controls/CharacterControl.h"
#include "controls/CustomInputForATV.h"
#include "controls/MobileControl.h"
#include "controls/MouseMovement.h"
#include "controls/TouchControl.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeRegistry.h"

namespace game {

void registerControlsTypes() {
  auto& registry = blz::TypeRegistry::global();
  // It has no settings: its depth and offset are measured afresh at each press.
  registry.component<MouseMovement>("MouseMovement");
  registry.component<CustomInputForATV>("CustomInputForATV")
      .field("StartPosition", &CustomInputForATV::StartPosition)
      .op("OnReposition", &CustomInputForATV::OnReposition);
  // kMaxSpin is a compile-time constant, so the spin limit is not among the fields.
  registry.component<TouchControl>("TouchControl")
      .field("rotationSpeed", &TouchControl::rotationSpeed)
      .field("damping", &TouchControl::damping)
      .field("anywhere", &TouchControl::anywhere);
  // moveInput and lookInput are not registered, as they last one frame and are zeroed after use.
  registry.component<CharacterControl>("CharacterControl")
      .field("head", &CharacterControl::head)
      .field("footsteps", &CharacterControl::footsteps)
      .field("stride", &CharacterControl::stride)
      .field("walkSpeed", &CharacterControl::walkSpeed)
      .field("lookSpeed", &CharacterControl::lookSpeed)
      .field("stickLookSpeed", &CharacterControl::stickLookSpeed)
      .field("maxPitch", &CharacterControl::maxPitch)
      .field("gravity", &CharacterControl::gravity)
      .field("stepOutDistance", &CharacterControl::stepOutDistance)
      .op("StepOutOf", &CharacterControl::StepOutOf);
  // This lookSpeed is separate from CharacterControl's, which scales its own mouse drag; changing
  // one leaves the other as it was.
  registry.component<MobileControl>("MobileControl")
      .field("stickPad", &MobileControl::stickPad)
      .field("stickBase", &MobileControl::stickBase)
      .field("stickKnob", &MobileControl::stickKnob)
      .field("lookPad", &MobileControl::lookPad)
      .field("stickRadius", &MobileControl::stickRadius)
      .field("lookSpeed", &MobileControl::lookSpeed);
}

}  // namespace game
