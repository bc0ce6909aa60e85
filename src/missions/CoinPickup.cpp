/*
 * Spins a coin each frame and, on the first touch by an object tagged "Player", pays its value,
 * plays its sound and effect, and destroys its own object.
 */
#include "missions/CoinPickup.h"

#include <glm/gtc/quaternion.hpp>

#include "effects/EffectsContainer.h"
#include "gameplay/gameManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace game {
namespace {

// Where the coin's disc floats, above its trigger's base.
constexpr float kSparkleHeight = 1.3f;

}  // namespace

void CoinPickup::onFrame() {
  blz::SceneObject& self = object();
  // Scaled by the frame's time, so the speed does not depend on the frame rate: 120 degrees per
  // second over a 0.02 s frame turns 2.4 degrees.
  const float turn = glm::radians(spinDegrees * time().delta());
  self.setLocalRotation(glm::angleAxis(turn, glm::vec3(0, 1, 0)) * self.localRotation());
}

void CoinPickup::onTriggerEnter(const blz::Contact& contact) {
  if (taken_ || !contact.other || !contact.other->hasTag("Player") || !gameManager::instance)
    return;
  // Set before paying, so another contact, such as a second collider of the truck, cannot pay
  // twice.
  taken_ = true;
  gameManager::instance->OnCoinsCount(Value);
  if (auto* audio = engine().system<blz::AudioSystem>(); audio && sound.asset)
    audio->playAt(sound.asset, object().position());
  if (EffectsContainer* effects = EffectsContainer::instance.get().get())
    effects->DroppedFx(object().position() + glm::vec3(0, kSparkleHeight, 0),
                       glm::quat(1, 0, 0, 0));
  engine().destroy(object());
}

}  // namespace game
