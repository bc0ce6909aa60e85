#pragma once

#include <vector>

#include "platform/core/AssetLibrary.h"
#include "platform/core/Behaviour.h"
#include "platform/render/Texture.h"

namespace game {

// Gives its model's first material one of `textures`, chosen by the game's seeded random
// numbers on its first frame, so the same street of cars and houses looks varied.
class RandomTexture : public blz::Behaviour {
 public:
  std::vector<blz::AssetRef<blz::Texture>> textures;

  void onFirstFrame() override;
};

}  // namespace game
