/*
 * Schedules a repeating call by method name, so the string "PlaySound" must match the registered
 * target.
 */
#include "gameaudio/Invoke.h"

#include "platform/audio/SoundSource.h"
#include "platform/core/SceneObject.h"

namespace game {

void Invoke::onFirstFrame() {
  callRepeating("PlaySound", kFirstDelay, kPeriod);
}

void Invoke::PlaySound() {
  if (auto* source = object().component<blz::SoundSource>()) source->play();
}

}  // namespace game
