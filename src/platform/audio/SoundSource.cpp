/*
 * Turns a component's fields into voices and keeps shares of them while the mixer plays them.
 * Starting a sound passes through startVoice(), which configures a new Voice before giving it to
 * the mixer; pausing and later field changes reach it through applySettings(), which needs the
 * mixer's lock held. The main voice and the one-shots share the pause flag, and a voice's finished
 * flag reports back that it has ended.
 */
#include "platform/audio/SoundSource.h"

#include <algorithm>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace blz {

AudioSystem* SoundSource::audio() const {
  return engine().findService<AudioSystem>();
}

void SoundSource::play() {
  // Also clears the pause flag, so the new voice does not start paused.
  stop();
  main_ = startVoice(clip.asset, loop, 1);
}

void SoundSource::stop() {
  paused_ = false;
  AudioSystem* system = audio();
  if (!system) return;
  auto guard = system->voices().lock();
  if (main_) main_->stopping = true;
  for (auto& shot : oneShots_) shot.voice->stopping = true;
  // Dropping these shares does not cut the sound: the mixer holds its own and fades the voice out
  // before marking it finished.
  main_.reset();
  oneShots_.clear();
}

void SoundSource::pause() {
  paused_ = true;
  if (AudioSystem* system = audio()) {
    auto guard = system->voices().lock();
    applySettings(*system);
  }
}

void SoundSource::unpause() {
  paused_ = false;
  if (AudioSystem* system = audio()) {
    auto guard = system->voices().lock();
    applySettings(*system);
  }
}

bool SoundSource::isPlaying() const {
  if (paused_) return false;
  if (main_ && !main_->finished) return true;
  return std::any_of(oneShots_.begin(), oneShots_.end(),
                     [](const OneShot& s) { return !s.voice->finished; });
}

void SoundSource::playOneShot(const std::shared_ptr<SoundClip>& oneShot, float volumeScale) {
  if (auto voice = startVoice(oneShot, false, volumeScale))
    oneShots_.push_back({std::move(voice), volumeScale});
}

void SoundSource::onEnable() {
  if (playOnEnable) play();
}

void SoundSource::onDisable() {
  stop();
}

void SoundSource::onDestroy() {
  stop();
  if (AudioSystem* system = audio()) system->detach(*this);
}

std::shared_ptr<Voice> SoundSource::startVoice(const std::shared_ptr<SoundClip>& sound,
                                               bool looping, float volumeScale) {
  AudioSystem* system = audio();
  // Like a speaker that is switched off: a disabled source, or one on an inactive object,
  // does not play (and so never joins the system before its creation hook).
  if (!system || !sound || !activeAndEnabled()) return nullptr;
  system->attach(*this);
  auto voice = std::make_shared<Voice>();
  voice->clip = sound;
  voice->loop = looping;
  configure(*system, *voice, volumeScale);  // not shared with the mixer yet: no lock needed
  // start() takes the mixer's lock itself and the mutex is not recursive, so no caller may hold it
  // here.
  system->voices().start(voice);
  return voice;
}

void SoundSource::applySettings(AudioSystem& system) {
  if (main_) {
    main_->loop = loop;
    configure(system, *main_, 1);
  }
  for (auto& shot : oneShots_) configure(system, *shot.voice, shot.volumeScale);
}

void SoundSource::configure(AudioSystem& system, Voice& voice, float volumeScale) const {
  // Pitch is floored at 0.01, so zero or negative values still creep forward. A 22050 Hz clip at
  // pitch 2 in a 44100 Hz mix steps 2 * 22050 / 44100 = 1 clip frame per output frame.
  voice.step = std::max(static_cast<double>(pitch), 0.01) * voice.clip->sampleRate() /
               system.voices().sampleRate();
  voice.paused = paused_;
  glm::vec3 position = object().position();
  system.setGains(voice, volume * volumeScale, ownVolumeOnly, output, spatial ? &position : nullptr,
                  minDistance, maxDistance);
}

void SoundSource::forgetFinished() {
  if (main_ && main_->finished) main_.reset();
  std::erase_if(oneShots_, [](const OneShot& s) { return s.voice->finished.load(); });
}

}  // namespace blz
