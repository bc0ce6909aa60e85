/*
 * Connects sources, listener, mixer groups and output, and brings them into step once per frame.
 * The frame update places the listener first, then works out gains under the voice mixer's lock,
 * then lets the output advance, and last drops the voices that have finished. One-shot sounds are
 * kept in a list of their own so that their gains follow the listener as it moves. Installing the
 * system also gives the engine its listener and mixer services and the loaders for clips and the
 * mixer.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "platform/audio/SoundSource.h"
#include "platform/core/ContentFolder.h"
#include "platform/core/ContentPath.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace blz {

namespace {

// A missing file quietly gives a mixer with just Master; a broken one is logged and gives the
// same, so the game still starts.
std::shared_ptr<AudioMixer> loadMixer(const std::filesystem::path& contentDir) {
  auto file = contentDir / "sounds" / "mixer.json";
  if (!std::filesystem::exists(file)) return std::make_shared<AudioMixer>();
  try {
    return AudioMixer::load(file);
  } catch (const std::exception& e) {
    Log::error(std::string("Audio mixer: ") + e.what());
    return std::make_shared<AudioMixer>();
  }
}

}  // namespace

// Members are built in the order the header declares them. voices_ must stay ahead of output_ and
// listener_, which keep references to it and are destroyed before it.
AudioSystem::AudioSystem(Engine& engine, bool headless)
    : voices_(AudioOutput::kSampleRate),
      output_(voices_, headless),
      listener_(voices_),
      mixer_(loadMixer(engine.config().contentDir)) {}

AudioSystem::~AudioSystem() = default;

AudioSystem& AudioSystem::install(Engine& engine, bool headless) {
  auto& system = engine.addSystem(std::make_unique<AudioSystem>(engine, headless));
  engine.setService<Listener>(&system.listener());
  engine.setService<AudioMixer>(&system.mixer());
  auto folders = soundFolders(engine.config().contentDir);
  // A null clip means the name was refused or no folder has the file. The first folder with a
  // match wins, so a content folder's sound replaces the program's own of the same name.
  engine.assets().setLoader<SoundClip>([folders, &engine](std::string_view name) {
    if (!ContentPath::staysInside(name)) {
      Log::error("refused the sound clip name \"" + std::string(name) +
                 "\": it leaves the sound folders");
      return std::shared_ptr<SoundClip>();
    }
    for (const auto& folder : folders)
      if (auto file = folder / (std::string(name) + ".wav"); ContentPath::isFile(file))
        return SoundClip::loadWav(file, /*decode=*/!engine.skipsUnseenWork());
    return std::shared_ptr<SoundClip>();
  });
  // The lambda holds its own shared_ptr, so the mixer lives at least as long as this loader.
  engine.assets().setLoader<AudioMixer>([mixer = system.mixer_](std::string_view name) {
    return name == mixer->name() ? mixer : nullptr;
  });
  return system;
}

std::vector<std::filesystem::path> AudioSystem::soundFolders(
    const std::filesystem::path& contentDir) {
  std::vector<std::filesystem::path> folders{contentDir / "sounds"};
  // The game's own rendered sounds serve content folders that carry none (test fixtures).
  const std::filesystem::path own = ContentFolder::ofProgram() / "sounds";
  // An empty program folder would turn into the relative path "sounds", and an equal one would be
  // searched twice; both are left out.
  if (!ContentFolder::ofProgram().empty() && own != folders.front()) folders.push_back(own);
  return folders;
}

void AudioSystem::playAt(const std::shared_ptr<SoundClip>& clip, const glm::vec3& position,
                         float volume, std::string group) {
  if (!clip) return;
  auto voice = std::make_shared<Voice>();
  voice->clip = clip;
  // Clip frames to move per output frame: a 44100 Hz clip on a 48000 Hz output steps by 0.91875.
  voice->step = static_cast<double>(clip->sampleRate()) / voices_.sampleRate();
  // Gains are set before the voice starts, while no other thread can see it, so no lock is needed
  // and its first samples already have the right level.
  setGains(*voice, volume, false, group, &position, 1, 100);
  voices_.start(voice);
  placed_.push_back({std::move(voice), position, volume, std::move(group)});
}

void AudioSystem::frameUpdate(Engine& engine) {
  followMainCamera(engine);
  {
    // An SDL device's callback may be mixing on another thread, so gains change under the lock.
    // The scope ends before the output advances.
    auto guard = voices_.lock();
    for (SoundSource* source : sources_) source->applySettings(*this);
    for (auto& shot : placed_)
      setGains(*shot.voice, shot.volume, false, shot.group, &shot.position, 1, 100);
  }
  // A device plays on in real time while the game's time scale stands still.
  output_.advance(engine.time().realDelta(), !engine.skipsUnseenWork());
  // Cleanup comes after the advance so that voices ending in this frame's output are dropped in
  // the same frame.
  for (SoundSource* source : sources_) source->forgetFinished();
  std::erase_if(placed_, [](const PlacedShot& s) { return s.voice->finished.load(); });
  voices_.reapFinished();
}

// Attaching twice has no effect. The list holds plain pointers, so a source must detach before it
// is destroyed.
void AudioSystem::attach(SoundSource& source) {
  if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end())
    sources_.push_back(&source);
}

void AudioSystem::detach(SoundSource& source) {
  std::erase(sources_, &source);
}

// A null position means a sound without distance or panning. Otherwise panning only lowers the far
// side: a sound directly to the right has pan 0.6, giving the right channel the full gain and the
// left 0.4 of it. With ownVolumeOnly the listener's volume is skipped, but the group's gain still
// applies.
void AudioSystem::setGains(Voice& voice, float volume, bool ownVolumeOnly, std::string_view group,
                           const glm::vec3* position, float minDistance, float maxDistance) {
  float gain = std::clamp(volume, 0.0f, 1.0f) * mixer_->groupGain(group);
  if (!ownVolumeOnly) gain *= listener_.volume();
  float pan = 0;
  if (position) {
    glm::vec3 offset = *position - listener_.position();
    float distance = glm::length(offset);
    gain *= distanceGain(distance, minDistance, maxDistance);
    // Partial panning: a sound to one side is still heard a little on the other.
    if (distance > 1e-4f) pan = 0.6f * glm::dot(offset / distance, listener_.right());
  }
  voice.gainLeft = gain * (1 - std::max(pan, 0.0f));
  voice.gainRight = gain * (1 - std::max(-pan, 0.0f));
}

float AudioSystem::distanceGain(float distance, float minDistance, float maxDistance) {
  // Written as a negation so that a NaN distance is silent too. Past both early returns
  // maxDistance exceeds minDistance, so the fade never divides by zero. For 1 to 100 m the fade
  // starts at 75.25 m; at 90 m the gain is 1/90 * 0.404, about 0.0045.
  if (!(distance < maxDistance)) return 0;
  if (distance <= minDistance) return 1;
  const float fadeFrom = maxDistance - 0.25f * (maxDistance - minDistance);
  const float edge = distance > fadeFrom ? (maxDistance - distance) / (maxDistance - fadeFrom) : 1;
  return minDistance / distance * edge;
}

void AudioSystem::followMainCamera(Engine& engine) {
  // The camera found last time is kept while it stays the active main camera; looking it up
  // walks the scene.
  SceneObject* camera = mainCamera_.get();
  if (!camera || !camera->activeInScene() || !camera->hasTag("MainCamera")) {
    camera = engine.findTagged("MainCamera");
    mainCamera_ = Ref<SceneObject>(camera);
  }
  // With no camera found, the listener keeps its last pose and the search runs again next frame.
  if (camera) listener_.setPose(camera->position(), camera->right());
}

}  // namespace blz
