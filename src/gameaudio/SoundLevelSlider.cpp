#include "gameaudio/SoundLevelSlider.h"

#include "common/PreferenceKeys.h"
#include "gameaudio/SoundsManager.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Slider.h"

namespace game {

void SoundLevelSlider::onCreate() {
  if (!slider) return;
  slider->addChangeListener([self = blz::Ref<SoundLevelSlider>(this)](float level) {
    if (self) self->apply(level);
  });
}

void SoundLevelSlider::onEnable() {
  if (!slider) return;
  if (const auto* prefs = engine().findService<blz::PreferenceStore>())
    slider->setValueQuietly(prefs->readFloat(music ? keys::kMusicLevel : keys::kSoundLevel));
}

// Without a sound manager (a level scene started on its own) the level still reaches the
// mixer and the store, as the manager would have set them.
void SoundLevelSlider::apply(float level) {
  if (SoundsManager* manager = SoundsManager::instance.get().get()) {
    music ? manager->SetMusicLevel(level) : manager->SetSoundsLevel(level);
    return;
  }
  if (auto* mixer = engine().findService<blz::AudioMixer>())
    mixer->setParameter(music ? "Music" : "BG_Sound", level);
  if (auto* prefs = engine().findService<blz::PreferenceStore>())
    prefs->writeFloat(music ? keys::kMusicLevel : keys::kSoundLevel, level);
}

}  // namespace game
