#pragma once

#include "platform/core/Behaviour.h"

namespace game {

// Listens to a character's animation states; the scenes carry it, it has nothing to do.
class stateMachine : public blz::Behaviour {};

}  // namespace game
