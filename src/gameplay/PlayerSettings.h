#pragma once

#include <optional>
#include <string_view>

namespace blz {
class Engine;
class SoundSource;
class Toggle;
}  // namespace blz

namespace game {

// The three on/off settings of the main menu's and the level's settings panels, stored as 1 or
// 0 under "Music", "Sound" and "Vibration", and what each one switches. Both panels go through
// here, so the menu and the level cannot come to treat a setting differently.
class PlayerSettings {
 public:
  explicit PlayerSettings(blz::Engine& engine) : engine_(engine) {}

  // The stored state: a key never stored reads 0, off; none when it holds anything but 1 or 0,
  // which leaves the setting's toggle and effect as they are.
  std::optional<bool> stored(std::string_view key) const;

  // A toggle changed: the effect at once, then the stored value.
  void musicChanged(blz::SoundSource* music, bool on);  // plays or stops the music
  void soundChanged(bool on);      // the listener's volume, which the music ignores
  void vibrationChanged(bool on);  // turning it on vibrates once

  // A scene's start (and the level's resume) shows each stored setting on its toggle and applies
  // it. Restoring is not the player changing the setting, so the toggle's handlers do not run:
  // they would store the same value again, click, restart the music or vibrate. Each returns
  // the stored state; none leaves the toggle and the effect as they are.
  std::optional<bool> restoreMusic(blz::SoundSource* music, blz::Toggle* toggle);  // plays, stops
  std::optional<bool> restoreSound(blz::Toggle* toggle);
  std::optional<bool> restoreVibration(blz::Toggle* toggle);  // only the toggle

  // The listener's volume for the sound setting: 1 on, 0 off.
  void applySound(bool on);
  // One vibration when the stored setting is on (a level's outcome).
  void vibrateIfOn();

 private:
  void store(std::string_view key, bool on);
  void vibrate();

  blz::Engine& engine_;
};

}  // namespace game
