#pragma once

#include "platform/core/Behaviour.h"

namespace game {

// On the on-screen VIEW button (its click bound to NextView): moves the level's driving views
// on, as the key C does, for players with a mouse or a finger.
class ViewButton : public blz::Behaviour {
 public:
  void NextView();
};

}  // namespace game
