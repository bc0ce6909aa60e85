/*
 * Connects each stored on/off setting with its effect: the music track, the listener's volume or
 * the device's vibration. A change by the player applies the effect and stores the value, while a
 * restore goes the other way, from the store to the effect and the toggle. The engine is asked for
 * its services at each use, so no service pointer is kept.
 */
#include "gameplay/PlayerSettings.h"

#include "common/PreferenceKeys.h"
#include "platform/audio/Listener.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Engine.h"
#include "platform/device/Device.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Toggle.h"

namespace game {

std::optional<bool> PlayerSettings::stored(std::string_view key) const {
  const int value = engine_.service<blz::PreferenceStore>().readInt(key);
  if (value == 1) return true;
  if (value == 0) return false;
  return std::nullopt;
}

void PlayerSettings::musicChanged(blz::SoundSource* music, bool on) {
  // Without a track the choice is still stored, and the next restore that has a track applies it.
  if (music) {
    if (on)
      music->play();
    else
      music->stop();
  }
  store(keys::kMusic, on);
}

void PlayerSettings::soundChanged(bool on) {
  applySound(on);
  store(keys::kSound, on);
}

void PlayerSettings::vibrationChanged(bool on) {
  if (on) vibrate();
  store(keys::kVibration, on);
}

namespace {

void show(blz::Toggle* toggle, bool on) {
  // The quiet setter keeps the toggle's change handlers from running during a restore.
  if (toggle) toggle->setIsOnQuietly(on);
}

}  // namespace

std::optional<bool> PlayerSettings::restoreMusic(blz::SoundSource* music, blz::Toggle* toggle) {
  const std::optional<bool> on = stored(keys::kMusic);
  if (!on) return on;
  if (music) {
    if (!*on) {
      music->stop();
    } else {
      // Pausing and loading turn the track down to 0 through this same field, so a restore has to
      // raise it again.
      music->volume = 1;
      // A level's failure stops the track; with music on the next scene plays it again.
      if (!music->isPlaying()) music->play();
    }
  }
  show(toggle, *on);
  return on;
}

std::optional<bool> PlayerSettings::restoreSound(blz::Toggle* toggle) {
  const std::optional<bool> on = stored(keys::kSound);
  if (!on) return on;
  applySound(*on);
  show(toggle, *on);
  return on;
}

std::optional<bool> PlayerSettings::restoreVibration(blz::Toggle* toggle) {
  const std::optional<bool> on = stored(keys::kVibration);
  if (on) show(toggle, *on);
  return on;
}

void PlayerSettings::applySound(bool on) {
  // Without a listener nothing is applied, and the callers still store or show the setting.
  if (auto* listener = engine_.findService<blz::Listener>()) listener->setVolume(on ? 1.0f : 0.0f);
}

void PlayerSettings::vibrateIfOn() {
  // An empty optional does not equal true, so a value other than 1 or 0 gives no vibration.
  if (stored(keys::kVibration) == true) vibrate();
}

void PlayerSettings::store(std::string_view key, bool on) {
  engine_.service<blz::PreferenceStore>().writeInt(key, on ? 1 : 0);
}

// A run without a device (a test, a tool) has nothing to vibrate; the setting still counts.
void PlayerSettings::vibrate() {
  if (auto* device = engine_.findService<blz::Device>()) device->vibrate();
}

}  // namespace game
