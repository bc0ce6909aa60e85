/*
 * Setters behind the listener: pose and volume are only stored here, while a pause is also passed
 * to the mixer.
 */
#include "platform/audio/Listener.h"

#include <algorithm>

namespace blz {

void Listener::setVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
}

void Listener::setPaused(bool paused) {
  paused_ = paused;
  mixer_.setListenerPaused(paused);
}

void Listener::setPose(const glm::vec3& position, const glm::vec3& right) {
  position_ = position;
  right_ = right;
}

}  // namespace blz
