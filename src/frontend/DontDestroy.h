#pragma once

#include <string>

#include "platform/audio/SoundClip.h"
#include "platform/core/AssetLibrary.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace blz {
class SoundSource;
}

namespace game {

// On the background-music object: keeps it for the whole run and, after each load, hands its
// sound source to the new scene's controller as its music (before that controller's first
// frame). It has no guard against a second copy: it belongs in a scene loaded only once.
// A level whose surroundings bring their own music (FogController) gets the same source, so
// one track plays and the music setting acts on it; the next scene gets the menu's track back.
class DontDestroy : public blz::Behaviour {
 public:
  void onFirstFrame() override;
  void onSceneLoaded(const std::string& sceneName, int buildIndex) override;

 private:
  void restoreOwnTrack(blz::SoundSource& music) const;
  void handToEnvironments(const blz::Ref<blz::SoundSource>& music) const;

  blz::AssetRef<blz::SoundClip> ownTrack_;
};

}  // namespace game
