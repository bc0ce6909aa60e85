#pragma once

#include <string>

#include "platform/core/Behaviour.h"

namespace game {

// On the background-music object: keeps it for the whole run and, after each load, hands its
// sound source to the new scene's controller as its music (before that controller's first
// frame). It has no guard against a second copy: it belongs in a scene loaded only once.
class DontDestroy : public blz::Behaviour {
 public:
  void onFirstFrame() override;
  void onSceneLoaded(const std::string& sceneName, int buildIndex) override;
};

}  // namespace game
