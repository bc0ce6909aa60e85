#pragma once

#include <string>

#include "gameaudio/SoundsLocation.h"
#include "platform/core/AssetLibrary.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/RunStatic.h"
#include "platform/core/SceneObject.h"

namespace blz {
class AudioMixer;
class Slider;
class SoundSource;
}  // namespace blz

namespace game {

// The one sound manager of the run: the music and cue sources of the front end and the game,
// the sound-effects and music levels (mixer parameters "BG_Sound" and "Music", remembered as
// "G_Sound" and "G_Music") and their settings panel. Copies in scenes loaded later remove
// themselves. Its click sound answers every button and toggle of the run.
class SoundsManager : public blz::Behaviour {
 public:
  static inline blz::RunStatic<blz::Ref<SoundsManager>> instance;

  blz::Ref<blz::SceneObject> Settings;
  blz::Ref<blz::Slider> SoundsSlider;
  blz::Ref<blz::Slider> MusicSlider;
  blz::AssetRef<blz::AudioMixer> Audio_Mixer;
  blz::Ref<blz::SoundSource> MainMenuSounds;
  blz::Ref<blz::SoundSource> MainMenuMusic;
  blz::Ref<blz::SoundSource> GamePlayMusic;
  blz::Ref<blz::SoundSource> LevelSelectionMusic;
  blz::Ref<blz::SoundSource> StoreMusic;
  blz::Ref<blz::SoundSource> ButtonSound;
  blz::Ref<blz::SoundSource> Pause_DS;
  blz::Ref<blz::SoundSource> LevelComplete_DS;
  blz::Ref<blz::SoundSource> LevelFail_DS;
  blz::Ref<blz::SoundSource> PickupSound;

  void onCreate() override;
  void onFirstFrame() override;
  void onSceneLoaded(const std::string& sceneName, int buildIndex) override;
  void onDestroy() override;

  void SetSoundsLevel(float SoundsLevel);
  void SetMusicLevel(float MusicLevel);
  void Play_Sound(SoundsLocation Soundss);
  void SettingsPanel();
  void SettingsPanelOk();

 private:
  void setMixer(const char* parameter, float value);

  bool listensForLoads_ = false;
};

}  // namespace game
