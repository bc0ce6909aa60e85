/*
 * Turns pointers into walking and looking for the CharacterControl beside it. A new press is given
 * a role once, and its pointer id keeps that role until it lifts, wherever it slides meanwhile.
 * The stick and the look drag are tracked apart, so two fingers can use both at once.
 */
#include "controls/MobileControl.h"

#include <vector>

#include <glm/geometric.hpp>

#include "controls/CharacterControl.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/UiLayoutPass.h"
#include "platform/ui/UiSystem.h"

namespace game {
namespace {

bool onPad(const blz::SceneObject* hit, const blz::Ref<blz::SceneObject>& pad) {
  return hit && pad && (hit == pad.get() || hit->isDescendantOf(*pad));
}

blz::RectLayout* layoutOf(const blz::Ref<blz::SceneObject>& element) {
  return element ? element->component<blz::RectLayout>() : nullptr;
}

}  // namespace

void MobileControl::onFrame() {
  const auto* input = engine().findService<blz::Input>();
  auto* character = object().component<CharacterControl>();
  if (!input || !character) return;
  std::vector<blz::Pointer> pointers = input->touches();
  // The mouse is added only when it is the current pointer, as touches are already in the list.
  if (input->pointer().id == blz::Input::kMousePointer) pointers.push_back(input->pointer());
  bool stickSeen = false;
  bool lookSeen = false;
  glm::vec2 look{0};
  for (const blz::Pointer& pointer : pointers) {
    if (!pointer.down) continue;
    // A pointer that holds a role is not judged again, and a second finger cannot take over a role
    // in use.
    if (pointer.pressed && pointer.id != stickPointer_ && pointer.id != lookPointer_) {
      const Role role = roleOfPress(pointer);
      if (role == Role::Stick && !stickPointer_) takeStick(pointer);
      if (role == Role::Look && !lookPointer_) lookPointer_ = pointer.id;
    }
    if (pointer.id == stickPointer_) {
      stickSeen = true;
      moveStick(pointer.position);
    } else if (pointer.id == lookPointer_) {
      lookSeen = true;
      look += glm::vec2(pointer.dragDelta.x, -pointer.dragDelta.y) * lookSpeed;
    }
  }
  // A holder that lifted or dropped out of the list was not seen in the loop, which is what ends
  // its role.
  if (!stickSeen) releaseStick();
  if (!lookSeen) lookPointer_.reset();
  // Added every frame, even for a finger held still, because CharacterControl clears both inputs
  // in its late frame.
  character->moveInput += stick_;
  character->lookInput += look;
}

void MobileControl::onDisable() {
  releaseStick();
  lookPointer_.reset();
}

MobileControl::Role MobileControl::roleOfPress(const blz::Pointer& pointer) const {
  // One pad is enough to switch off the split into screen halves.
  if (!stickPad && !lookPad) {
    // The mouse looks through CharacterControl itself when there are no pads.
    if (pointer.id == blz::Input::kMousePointer) return Role::None;
    const float half = static_cast<float>(engine().screen().width) * 0.5f;
    return pointer.position.x < half ? Role::Stick : Role::Look;
  }
  auto* ui = engine().findService<blz::UiSystem>();
  const blz::SceneObject* hit = ui ? ui->elementAt(pointer.position) : nullptr;
  if (onPad(hit, stickPad)) return Role::Stick;
  if (onPad(hit, lookPad)) return Role::Look;
  return Role::None;
}

void MobileControl::takeStick(const blz::Pointer& pointer) {
  stickPointer_ = pointer.id;
  stickOrigin_ = pointer.position;
  canvasScale_ = 1;
  blz::RectLayout* ring = layoutOf(stickBase);
  // Saved before the ring moves, so that releaseStick can put it back.
  if (ring) ringRest_ = ring->pivotOffset;
  if (!stickPad) return;
  const blz::UiLayoutPass placed(engine());
  if (const auto* pad = placed.find(*stickPad)) canvasScale_ = pad->canvasScale;
  // The ring comes to the finger, so the stick starts at rest wherever the press lands.
  const auto* placedRing = ring ? placed.find(*stickBase) : nullptr;
  // Screen pixels become reference pixels: at scale 2, a press 60 pixels right of the centre moves
  // the ring 30.
  if (placedRing && canvasScale_ > 0)
    ring->pivotOffset += (pointer.position - placedRing->screenCenter()) / canvasScale_;
}

void MobileControl::moveStick(glm::vec2 at) {
  // With radius 90 and scale 2 the reach is 180 pixels, so a 90 pixel drag gives 0.5 and puts the
  // knob at 45.
  const float reach = stickRadius * canvasScale_;
  glm::vec2 offset = reach > 0 ? (at - stickOrigin_) / reach : glm::vec2(0);
  if (glm::length(offset) > 1) offset = glm::normalize(offset);
  stick_ = {offset.x, -offset.y};  // screen y grows downwards; up on the pad walks forward
  if (auto* knob = layoutOf(stickKnob)) knob->pivotOffset = offset * stickRadius;
}

void MobileControl::releaseStick() {
  stick_ = {0, 0};
  // Without a held stick ringRest_ may never have been saved, so the ring is left alone.
  if (!stickPointer_) return;
  stickPointer_.reset();
  if (auto* ring = layoutOf(stickBase)) ring->pivotOffset = ringRest_;
  if (auto* knob = layoutOf(stickKnob)) knob->pivotOffset = {0, 0};
}

}  // namespace game
