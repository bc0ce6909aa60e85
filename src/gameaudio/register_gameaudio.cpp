/*
 * Hands the global type registry everything it needs to know about the game's sound code: first
 * the sound cues as a named enumeration, then each sound component. A component's entry is built
 * as a chain, where each call adds one field or operation as a name paired with a member pointer.
 * All of it happens in a single function without conditions, so one call registers the whole set.
 */
#include "gameaudio/register_gameaudio.h"
#include "gameaudio/ContineousSound.h"
#include "gameaudio/Invoke.h"
#include "gameaudio/SoundLevelSlider.h"
#include "gameaudio/SoundsLocation.h"
#include "gameaudio/SoundsManager.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/Slider.h"

namespace game {

void registerGameAudioTypes() {
  auto& registry = blz::TypeRegistry::global();
  using L = SoundsLocation;
  // Names and values are paired by hand, so a cue added to SoundsLocation is unknown to the
  // registry until it gets a line here.
  registry.enumeration<L>("SoundsLocation", {{"MainMenu", L::MainMenu},
                                             {"GamePlayMusic", L::GamePlayMusic},
                                             {"LevelSelection", L::LevelSelection},
                                             {"Store", L::Store},
                                             {"Pause", L::Pause},
                                             {"LevelComplete", L::LevelComplete},
                                             {"LevelFail", L::LevelFail},
                                             {"pickup", L::pickup},
                                             {"ButtonSound", L::ButtonSound},
                                             {"Resume", L::Resume}});

  // The compiler checks the member pointers but not the strings beside them: renaming a member
  // breaks the build, while a mistyped name goes in unnoticed.
  registry.component<SoundsManager>("SoundsManager")
      .field("Settings", &SoundsManager::Settings)
      .field("SoundsSlider", &SoundsManager::SoundsSlider)
      .field("MusicSlider", &SoundsManager::MusicSlider)
      .field("Audio_Mixer", &SoundsManager::Audio_Mixer)
      .field("MainMenuSounds", &SoundsManager::MainMenuSounds)
      .field("MainMenuMusic", &SoundsManager::MainMenuMusic)
      .field("GamePlayMusic", &SoundsManager::GamePlayMusic)
      .field("LevelSelectionMusic", &SoundsManager::LevelSelectionMusic)
      .field("StoreMusic", &SoundsManager::StoreMusic)
      .field("ButtonSound", &SoundsManager::ButtonSound)
      .field("Pause_DS", &SoundsManager::Pause_DS)
      .field("LevelComplete_DS", &SoundsManager::LevelComplete_DS)
      .field("LevelFail_DS", &SoundsManager::LevelFail_DS)
      .field("PickupSound", &SoundsManager::PickupSound)
      .op("SetSoundsLevel", &SoundsManager::SetSoundsLevel)
      .op("SetMusicLevel", &SoundsManager::SetMusicLevel)
      .op("Play_Sound", &SoundsManager::Play_Sound)
      .op("SettingsPanel", &SoundsManager::SettingsPanel)
      .op("SettingsPanelOk", &SoundsManager::SettingsPanelOk);
  // Registered by name alone, with no fields or operations.
  registry.component<ContineousSound>("ContineousSound");
  // Its one operation is registered so that it can be found by name; the component exposes no
  // fields.
  registry.component<Invoke>("Invoke").op("PlaySound", &Invoke::PlaySound);
  registry.component<SoundLevelSlider>("SoundLevelSlider")
      .field("slider", &SoundLevelSlider::slider)
      .field("music", &SoundLevelSlider::music);
}

}  // namespace game
