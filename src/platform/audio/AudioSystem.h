#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/Listener.h"
#include "platform/audio/SoundClip.h"
#include "platform/audio/VoiceMixer.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/Ref.h"

namespace blz {

class Engine;
class SceneObject;
class SoundSource;

// Sound for one run: the output device, the mixer of voices, the listener and the audio mixer.
// Its frame update (step 8b) moves the listener to the main camera, hands every source's
// volume, pitch, routing and 3D position to its voices and, headless, renders the frame's
// output on the null device (or only moves the voices on, when the engine skips unseen work).
//
//   blz::AudioSystem::install(engine, headless);
//   engine.service<blz::Listener>().setVolume(0);
//   engine.service<blz::AudioMixer>().setParameter("Music", -10);
class AudioSystem : public EngineSystem {
 public:
  AudioSystem(Engine& engine, bool headless);
  ~AudioSystem() override;

  // Creates the system and adds it to the engine; registers the Listener and AudioMixer
  // services and the loaders of SoundClip (content/sounds/<name>.wav, then the program's own
  // sounds) and AudioMixer (the one mixer, by its name). The mixer comes from
  // content/sounds/mixer.json when it exists.
  static AudioSystem& install(Engine& engine, bool headless);

  // Where clips are looked for, in order.
  static std::vector<std::filesystem::path> soundFolders(const std::filesystem::path& contentDir);

  Listener& listener() { return listener_; }
  AudioMixer& mixer() { return *mixer_; }
  AudioOutput& output() { return output_; }
  VoiceMixer& voices() { return voices_; }

  // A one-shot clip at a world position, heard in 3D (1 to 100 m) through `group`.
  void playAt(const std::shared_ptr<SoundClip>& clip, const glm::vec3& position, float volume = 1,
              std::string group = {});

  void frameUpdate(Engine& engine) override;

  // Internal: sources join when they first play and leave when destroyed.
  void attach(SoundSource& source);
  void detach(SoundSource& source);
  // How much of a sound `distance` metres from the listener is heard: all of it within
  // minDistance, then falling as minDistance / distance, and over the last quarter of the way
  // to maxDistance fading on down to nothing there, so a sound never cuts off at its edge.
  static float distanceGain(float distance, float minDistance, float maxDistance);

  // Gains of a voice for this frame's listener and mixer (under the mixer's lock).
  void setGains(Voice& voice, float volume, bool ownVolumeOnly, std::string_view group,
                const glm::vec3* position, float minDistance, float maxDistance);

 private:
  void followMainCamera(Engine& engine);

  VoiceMixer voices_;
  AudioOutput output_;
  Listener listener_;
  Ref<SceneObject> mainCamera_;
  std::shared_ptr<AudioMixer> mixer_;
  std::vector<SoundSource*> sources_;
  struct PlacedShot {
    std::shared_ptr<Voice> voice;
    glm::vec3 position;
    float volume;
    std::string group;
  };
  std::vector<PlacedShot> placed_;
};

}  // namespace blz
