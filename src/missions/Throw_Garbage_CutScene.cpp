/*
 * Shows the garbage, detaches it from its parent and later destroys it; with a delay of 2 it
 * appears at 2 s and goes at 14 s.
 */
#include "missions/Throw_Garbage_CutScene.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace game {

void Throw_Garbage_CutScene::onFirstFrame() {
  startRoutine(Garbage_Throw());
}

blz::Routine Throw_Garbage_CutScene::Garbage_Throw() {
  co_await blz::waitSeconds(delay);
  if (!Garbage) co_return;
  Garbage->setActive(true);
  Garbage->detach();
  co_await blz::waitSeconds(delay + kLingerSeconds);
  // Checked again because the object may have been destroyed during the wait.
  if (Garbage) engine().destroy(*Garbage);
}

}  // namespace game
