#pragma once

#include "platform/core/Behaviour.h"

namespace game {

// Removes its object 3 scaled seconds after its first frame: a one-shot effect that cleans up
// after itself.
class AutoDestroy : public blz::Behaviour {
 public:
  static constexpr double kLifetime = 3;

  void onFirstFrame() override;

 private:
  blz::Routine destroyLater();
};

}  // namespace game
