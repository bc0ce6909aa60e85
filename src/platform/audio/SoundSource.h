#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/SoundClip.h"
#include "platform/audio/Voice.h"
#include "platform/core/AssetLibrary.h"
#include "platform/core/Behaviour.h"

namespace blz {

class AudioSystem;

// A behaviour component that plays clips from its object. Changes to the fields are heard from
// the next audio update (step 8b of the frame); play, stop and pause act at once. Without an
// installed AudioSystem it stays silent and never counts as playing.
//
// Playing means started and not yet at the clip's end (never, when looping), and not paused by
// this source; the listener's global pause holds it still without changing that. A clip lasts
// its length divided by the pitch. Disabling the component or its object stops it, and a
// disabled source, or one on an inactive object, does not start.
class SoundSource : public Behaviour {
 public:
  AssetRef<SoundClip> clip;
  float volume = 1;  // 0..1
  float pitch = 1;   // playback speed; 2 is an octave up and half as long
  bool loop = false;
  bool playOnEnable = false;
  // The listener's global volume does not apply (the music stays on when sounds are off).
  bool ownVolumeOnly = false;
  // 3D: fades with the distance from the listener beyond minDistance, silent beyond
  // maxDistance, and leans to the listener's side of it.
  bool spatial = false;
  float minDistance = 1;
  float maxDistance = 100;
  // The mixer group it plays through; empty is "Master".
  std::string output;

  void play();  // from the start, also when already playing or paused
  void stop();  // this source's one-shots too
  void pause();
  void unpause();
  bool isPlaying() const;
  // Plays `oneShot` over whatever this source plays, at volume * volumeScale; it follows this
  // source's pitch, routing, position, pause and stop.
  void playOneShot(const std::shared_ptr<SoundClip>& oneShot, float volumeScale = 1);
  void playOneShot(const AssetRef<SoundClip>& oneShot, float volumeScale = 1) {
    playOneShot(oneShot.asset, volumeScale);
  }

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  friend class AudioSystem;
  struct OneShot {
    std::shared_ptr<Voice> voice;
    float volumeScale;
  };

  AudioSystem* audio() const;
  std::shared_ptr<Voice> startVoice(const std::shared_ptr<SoundClip>& sound, bool looping,
                                    float volumeScale);
  // Called by AudioSystem each audio update, under the mixer's lock.
  void applySettings(AudioSystem& audio);
  void configure(AudioSystem& audio, Voice& voice, float volumeScale) const;
  void forgetFinished();

  std::shared_ptr<Voice> main_;
  std::vector<OneShot> oneShots_;
  bool paused_ = false;
};

}  // namespace blz
