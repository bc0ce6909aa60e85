/*
 * Takes damage off a target's hit points and carries out its death. ApplyDamage plays a hit sound,
 * lowers HP, reports the remaining share and calls Dead at zero. onFirstFrame has to run before
 * the first hit, because it sets the cap that HP is clamped to.
 */
#include "enemies/DamageManager.h"

#include <algorithm>
#include <cmath>

#include "common/GameEvents.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/ParticleSystem.h"

namespace game {

void DamageManager::onFirstFrame() {
  // Halves go to the even neighbour: 50.5 gives 50, 51.5 gives 52.
  _fullHP = static_cast<int>(std::nearbyint(HP));
}

void DamageManager::ApplyDamage(int damage) {
  if (HP < 0) return;
  playHitSound();
  // The upper bound keeps negative damage from lifting HP above full: 95 of 100 with damage -10
  // gives 100, not 105. The lower bound makes the test for exactly 0 below reliable.
  HP = std::max(0.0f, std::min(HP - static_cast<float>(damage), static_cast<float>(_fullHP)));
  if (OnHPChanged) OnHPChanged(GetHPPercentValue());
  if (HP == 0) Dead();
}

void DamageManager::playHitSound() {
  if (HitSound.empty()) return;
  auto* audio = engine().system<blz::AudioSystem>();
  if (!audio) return;
  const int pick = engine().random().intInRange(0, static_cast<int>(HitSound.size()));
  const auto& clip = HitSound[static_cast<std::size_t>(pick)];
  if (clip) audio->playAt(clip.asset, object().position());
}

// A target whose full hit points round to 0 counts as spent rather than dividing by zero.
float DamageManager::GetHPPercentValue() const {
  return _fullHP == 0 ? 0.0f : HP / static_cast<float>(_fullHP);
}

void DamageManager::Dead() {
  // Read before the flag is set below, so a repeated death raises kTargetDied again but kFireOut
  // only once.
  const bool firstDeath = !removalScheduled_;
  if (Effect) {
    engine().copyTemplate(*Effect, object().position(), object().rotation());
    // Cleared so that a later hit does not copy the effect again.
    Effect = {};
  }
  OnParticleStop();
  if (!removalScheduled_) {
    engine().destroyAfter(object(), kRemoveAfterSeconds);
    removalScheduled_ = true;
  }
  blz::Log::info("Object Destroyed");
  engine().events().raise(events::kTargetDied);
  if (firstDeath && object().hasTag("Fire")) engine().events().raise(events::kFireOut);
  object().callOperation("OnDead", {}, blz::MessageMode::ReceiverOptional);
}

void DamageManager::OnParticleStop() {
  for (auto& effect : PS)
    if (effect) effect->stop();
}

}  // namespace game
