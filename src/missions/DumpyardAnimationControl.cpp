#include "missions/DumpyardAnimationControl.h"

#include "gameplay/gameManager.h"
#include "missions/DrivingView.h"
#include "platform/core/SceneObject.h"

namespace game {

namespace {
constexpr const char* kPlayerTag = "Player";
}

void DumpyardAnimationControl::onFirstFrame() {
  blz::setActive(FadePanel, false);
}

// The truck is one object with several colliders; the swap happens on the first of them to
// touch, and only once.
void DumpyardAnimationControl::onCollisionEnter(const blz::Contact& contact) {
  if (!contact.other || !contact.other->hasTag(kPlayerTag) || isCallPending("wait")) return;
  blz::setActive(FadePanel, true);
  blz::setActive(contact.otherBody ? contact.otherBody : contact.other, false);
  if (Camera) drivingview::show(*Camera, false);
  blz::setActive(AnimatedTruck, true);
  blz::setActive(ControllerButtons, false);
  blz::setActive(Hud, false);
  blz::setActive(MapView, false);
  if (Stop) Stop->setScaleInParent(glm::vec3(0));
  blz::setActive(Particles, false);
  callLater("wait", kCompleteAfterSeconds);
}

void DumpyardAnimationControl::wait() {
  if (gameManager::instance) gameManager::instance->OnLevelComplete();
}

}  // namespace game
