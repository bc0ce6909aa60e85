/*
 * Owns the run's music and cue sources and the two sound levels. The first manager created becomes
 * the instance; on its first frame it loads the stored levels into the sliders and the mixer and
 * installs the click feedback. Play_Sound then switches sources by cue, and the two level setters
 * keep mixer, slider and preference store in step.
 */
#include "gameaudio/SoundsManager.h"

#include <initializer_list>

#include "common/PreferenceKeys.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiSystem.h"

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
  // A later copy gives itself up and leaves instance pointing at the first manager.
  if (instance.get() && instance.get() != this) {
    engine().destroy(object());
    return;
  }
  instance = blz::Ref<SoundsManager>(this);
}

void SoundsManager::onFirstFrame() {
  // A copy that lost in onCreate stops here, before it can reset the mixer or take over the click
  // feedback.
  if (instance.get() != this) return;
  listensForLoads_ = true;
  auto& prefs = engine().service<blz::PreferenceStore>();
  SoundsSlider->setValue(prefs.readFloat(keys::kSoundLevel));
  MusicSlider->setValue(prefs.readFloat(keys::kMusicLevel));
  // The mixer takes the value read back from the slider, not the stored number, so what is heard
  // matches what the slider shows.
  setMixer("BG_Sound", SoundsSlider->value());
  setMixer("Music", MusicSlider->value());
  // Every button and toggle of every screen clicks, through this one sound.
  if (auto* ui = engine().system<blz::UiSystem>())
    ui->setClickFeedback([manager = blz::Ref<SoundsManager>(this)] {
      // The handler outlives this call and holds a reference, not a bare pointer, so a click after
      // the manager has gone plays nothing.
      if (manager) manager->Play_Sound(SoundsLocation::ButtonSound);
    });
}

void SoundsManager::onDestroy() {
  // Only the manager that installed the feedback removes it. Without this test, a discarded copy
  // would silence the clicks of the whole run.
  if (instance.get() != this || !listensForLoads_) return;
  if (auto* ui = engine().system<blz::UiSystem>()) ui->setClickFeedback({});
}

void SoundsManager::onSceneLoaded(const std::string&, int) {
  // Stays quiet until onFirstFrame has run on the surviving manager.
  if (!listensForLoads_) return;
  blz::Log::info("Start Function   " + engine().activeSceneName());
}

// The level is stored as given: the settings screens carry sliders of their own, so the one
// that moved need not be this manager's, which is brought along to show the same level.
void SoundsManager::SetSoundsLevel(float SoundsLevel) {
  setMixer("BG_Sound", SoundsLevel);
  if (SoundsSlider) SoundsSlider->setValueQuietly(SoundsLevel);
  engine().service<blz::PreferenceStore>().writeFloat(keys::kSoundLevel, SoundsLevel);
}

void SoundsManager::SetMusicLevel(float MusicLevel) {
  setMixer("Music", MusicLevel);
  if (MusicSlider) MusicSlider->setValueQuietly(MusicLevel);
  engine().service<blz::PreferenceStore>().writeFloat(keys::kMusicLevel, MusicLevel);
}

// The four screen cues start their own music and stop that of the other screens, so a new music
// source has to be added to the stop lists of the others. Pause, LevelComplete, LevelFail and
// pickup play a sound and pause GamePlayMusic, leaving the other music alone.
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
      // Stops and pauses nothing, so clicks sound over whatever is playing.
      playAll({&ButtonSound});
      break;
    case SoundsLocation::Resume:
      // Undoes the Pause cue: its sound is stopped and GamePlayMusic, paused there, is played
      // again.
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
  // With no mixer bound, the setters still move the slider and store the level.
  if (Audio_Mixer) Audio_Mixer->setParameter(parameter, value);
}

}  // namespace game
