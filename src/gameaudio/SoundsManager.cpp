#include "gameaudio/SoundsManager.h"

#include <initializer_list>

#include "common/PreferenceKeys.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Slider.h"

namespace game {
namespace {

using Sources = std::initializer_list<const blz::Ref<blz::SoundSource>*>;

// A cue names sources the scene may leave empty; those are skipped.
void playAll(Sources sources) {
  for (auto* s : sources)
    if (*s) (*s)->play();
}

void stopAll(Sources sources) {
  for (auto* s : sources)
    if (*s) (*s)->stop();
}

void pause(const blz::Ref<blz::SoundSource>& source) {
  if (source) source->pause();
}

}  // namespace

void SoundsManager::onCreate() {
  engine().keepAcrossLoads(object());
  if (instance.get() && instance.get() != this) {
    engine().destroy(object());
    return;
  }
  instance = blz::Ref<SoundsManager>(this);
}

void SoundsManager::onFirstFrame() {
  if (instance.get() != this) return;
  listensForLoads_ = true;
  auto& prefs = engine().service<blz::PreferenceStore>();
  SoundsSlider->setValue(prefs.readFloat(keys::kSoundLevel));
  MusicSlider->setValue(prefs.readFloat(keys::kMusicLevel));
  setMixer("BG_Sound", SoundsSlider->value());
  setMixer("Music", MusicSlider->value());
}

void SoundsManager::onSceneLoaded(const std::string&, int) {
  if (!listensForLoads_) return;
  blz::Log::info("Start Function   " + engine().activeSceneName());
}

void SoundsManager::SetSoundsLevel(float SoundsLevel) {
  setMixer("BG_Sound", SoundsLevel);
  engine().service<blz::PreferenceStore>().writeFloat(keys::kSoundLevel, SoundsSlider->value());
}

void SoundsManager::SetMusicLevel(float MusicLevel) {
  setMixer("Music", MusicLevel);
  engine().service<blz::PreferenceStore>().writeFloat(keys::kMusicLevel, MusicSlider->value());
}

void SoundsManager::Play_Sound(SoundsLocation Soundss) {
  switch (Soundss) {
    case SoundsLocation::MainMenu:
      playAll({&MainMenuMusic, &MainMenuSounds});
      stopAll({&LevelSelectionMusic, &GamePlayMusic, &StoreMusic});
      break;
    case SoundsLocation::GamePlayMusic:
      playAll({&GamePlayMusic});
      stopAll({&LevelSelectionMusic, &MainMenuMusic, &MainMenuSounds, &StoreMusic});
      break;
    case SoundsLocation::LevelSelection:
      playAll({&LevelSelectionMusic});
      stopAll({&MainMenuMusic, &MainMenuSounds, &GamePlayMusic, &StoreMusic});
      break;
    case SoundsLocation::Store:
      playAll({&StoreMusic});
      stopAll({&LevelSelectionMusic, &MainMenuMusic, &MainMenuSounds, &GamePlayMusic});
      break;
    case SoundsLocation::Pause:
      playAll({&Pause_DS});
      pause(GamePlayMusic);
      break;
    case SoundsLocation::LevelComplete:
      playAll({&LevelComplete_DS});
      pause(GamePlayMusic);
      break;
    case SoundsLocation::LevelFail:
      playAll({&LevelFail_DS});
      pause(GamePlayMusic);
      break;
    case SoundsLocation::pickup:
      playAll({&PickupSound});
      pause(GamePlayMusic);
      break;
    case SoundsLocation::ButtonSound:
      playAll({&ButtonSound});
      break;
    case SoundsLocation::Resume:
      stopAll({&Pause_DS});
      playAll({&GamePlayMusic});
      break;
  }
}

void SoundsManager::SettingsPanel() {
  Settings->setActive(true);
}

void SoundsManager::SettingsPanelOk() {
  Settings->setActive(false);
}

void SoundsManager::setMixer(const char* parameter, float value) {
  if (Audio_Mixer) Audio_Mixer->setParameter(parameter, value);
}

}  // namespace game
