#pragma once

#include "platform/audio/SoundClip.h"
#include "platform/core/AssetLibrary.h"
#include "platform/core/Behaviour.h"

namespace game {

// A coin on the road: the truck that drives through it adds `Value` to the level's coins (paid
// with the level's 100 when it is completed) and the coin is gone. It spins where it stands.
class CoinPickup : public blz::Behaviour {
 public:
  int Value = 10;
  blz::AssetRef<blz::SoundClip> sound;
  float spinDegrees = 120;  // per second

  void onFrame() override;
  void onTriggerEnter(const blz::Contact& contact) override;

 private:
  bool taken_ = false;
};

}  // namespace game
