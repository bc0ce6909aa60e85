#pragma once

#include <glm/vec3.hpp>

#include "platform/audio/VoiceMixer.h"

namespace blz {

// The ears of the game: two global switches, kept separate. The volume (0..1) scales every
// source except those that ignore it (the music); the pause holds every source still, those
// included, without changing whether they count as playing. Sources hear it from the next
// audio update of the frame (step 8b). The position follows the active object tagged
// "MainCamera" for 3D sounds.
class Listener {
 public:
  explicit Listener(VoiceMixer& mixer) : mixer_(mixer) {}

  float volume() const { return volume_; }
  void setVolume(float volume);  // clamped to 0..1
  bool paused() const { return paused_; }
  void setPaused(bool paused);

  const glm::vec3& position() const { return position_; }
  const glm::vec3& right() const { return right_; }
  void setPose(const glm::vec3& position, const glm::vec3& right);

 private:
  VoiceMixer& mixer_;
  float volume_ = 1;
  bool paused_ = false;
  glm::vec3 position_{0};
  glm::vec3 right_{1, 0, 0};
};

}  // namespace blz
