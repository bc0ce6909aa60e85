/*
 * Describes SoundSource to the global type registry, binding text names to its fields and playback
 * operations, so that they can be reached by name.
 */
#include "platform/audio/register_audio.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/TypeRegistry.h"

namespace blz {

void registerAudioTypes() {
  // The strings are separate from the member names: "ignoreListenerVolume" sets ownVolumeOnly, so
  // renaming a member leaves the registered name unchanged.
  TypeRegistry::global()
      .component<SoundSource>("SoundSource")
      .field("clip", &SoundSource::clip)
      .field("volume", &SoundSource::volume)
      .field("pitch", &SoundSource::pitch)
      .field("loop", &SoundSource::loop)
      .field("playOnEnable", &SoundSource::playOnEnable)
      .field("ignoreListenerVolume", &SoundSource::ownVolumeOnly)
      .field("spatial", &SoundSource::spatial)
      .field("minDistance", &SoundSource::minDistance)
      .field("maxDistance", &SoundSource::maxDistance)
      .field("output", &SoundSource::output)
      .op("Play", &SoundSource::play)
      .op("Stop", &SoundSource::stop)
      .op("Pause", &SoundSource::pause)
      .op("UnPause", &SoundSource::unpause);
}

}  // namespace blz
