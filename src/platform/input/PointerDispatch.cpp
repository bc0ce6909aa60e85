/*
 * Routes a pointer press to the behaviours of one picked object and remembers that object for the
 * drags that follow. The pick happens only on the press; later frames reuse the stored reference,
 * which is tested before each use because the object may be gone.
 */
#include "platform/input/PointerDispatch.h"

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/CallbackGuard.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"

namespace blz {

PointerDispatch& PointerDispatch::install(Engine& engine) {
  return engine.addSystem(std::make_unique<PointerDispatch>());
}

void PointerDispatch::readInput(Engine& engine) {
  Input* input = engine.findService<Input>();
  if (!input || !picker_) return;
  const Pointer& pointer = input->pointer();
  if (pointer.pressed && !input->pointerConsumedByUi()) {
    pressed_ = picker_(pointer.position);
    if (pressed_) notify(*pressed_, Hook::Press);
  } else if (pointer.down && pressed_) {
    notify(*pressed_, Hook::Drag);
  }
  // In the release frame nobody gets a drag. A tap already up again when read gets its press, then
  // the object is forgotten here.
  if (!pointer.down) pressed_.reset();
}

void PointerDispatch::notify(SceneObject& object, Hook hook) {
  if (!object.activeInScene()) return;
  // Handles, since a hook may destroy its neighbours.
  std::vector<Ref<Behaviour>> receivers;
  for (Behaviour* b : object.components<Behaviour>()) receivers.emplace_back(b);
  for (auto& receiver : receivers) {
    Behaviour* b = receiver.get();
    if (!b || !b->activeAndEnabled()) continue;
    if (hook == Hook::Press)
      guardedCall(*b, "onPointerPress", [b] { b->onPointerPress(); });
    else
      guardedCall(*b, "onPointerDrag", [b] { b->onPointerDrag(); });
  }
}

}  // namespace blz
