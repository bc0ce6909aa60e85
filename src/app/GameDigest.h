#pragma once

#include "platform/replay/RunDigest.h"

namespace blz {

class Engine;

// The state a replay must reproduce, read from the running game: frame and clocks, the scene,
// the level's status and mission clock, the truck's pose and hearts, and every preference
// (cash among them), one field per key.
class GameDigest {
 public:
  static RunDigest of(const Engine& engine);
};

}  // namespace blz
