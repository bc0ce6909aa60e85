#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace blz {
class Animator;
class SoundSource;
}  // namespace blz

namespace game {

// A garbage bin that tips over when the truck's bumper (tagged "Temp_Truck") runs into it;
// the yellow truck also plays the garbage-loading sound.
class TiltBin : public blz::Behaviour {
 public:
  static constexpr const char* kTruckTag = "Temp_Truck";

  blz::Ref<blz::Animator> TiltingBin;
  blz::Ref<blz::SoundSource> GarbageLoadingSound;

  void onCollisionEnter(const blz::Contact& contact) override;
};

}  // namespace game
