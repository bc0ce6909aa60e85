#include "missions/CoinPickup.h"

#include <glm/gtc/quaternion.hpp>

#include "gameplay/gameManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace game {

void CoinPickup::onFrame() {
  blz::SceneObject& self = object();
  const float turn = glm::radians(spinDegrees * time().delta());
  self.setLocalRotation(glm::angleAxis(turn, glm::vec3(0, 1, 0)) * self.localRotation());
}

void CoinPickup::onTriggerEnter(const blz::Contact& contact) {
  if (taken_ || !contact.other || !contact.other->hasTag("Player") || !gameManager::instance)
    return;
  taken_ = true;
  gameManager::instance->OnCoinsCount(Value);
  if (auto* audio = engine().system<blz::AudioSystem>(); audio && sound.asset)
    audio->playAt(sound.asset, object().position());
  engine().destroy(object());
}

}  // namespace game
