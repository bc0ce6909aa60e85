#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace game {

class AI_Controller;

// A bystander's part of an AI_Controller's scene events: once it has noticed the truck and
// finished the walk it was on, it stops and turns to watch the truck.
class Onlooker : public blz::Behaviour {
 public:
  blz::Ref<AI_Controller> Controller;

  void onFirstFrame() override;
  void onFrame() override;
};

}  // namespace game
