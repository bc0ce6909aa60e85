#pragma once

#include <functional>
#include <vector>

#include "platform/core/AssetLibrary.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"

namespace blz {
class ParticleSystem;
class SoundClip;
}  // namespace blz

namespace game {

// Hit points of a destructible target such as a fire. At zero it dies: the effect plays, its
// particle effects stop, the incident's fire list hears of it and the object goes 3 s later.
// Until then it still takes hits, and every hit runs the death steps again.
class DamageManager : public blz::Behaviour {
 public:
  static constexpr double kRemoveAfterSeconds = 3;

  std::vector<blz::AssetRef<blz::SoundClip>> HitSound;
  blz::AssetRef<blz::Template> Effect;
  float HP = 100;
  // Called after each damage with the share of hit points left.
  std::function<void(float)> OnHPChanged;
  std::vector<blz::Ref<blz::ParticleSystem>> PS;

  void onFirstFrame() override;

  void ApplyDamage(int damage);
  float GetHPPercentValue() const;
  void Dead();
  void OnParticleStop();

  int fullHP() const { return _fullHP; }

 private:
  void playHitSound();

  int _fullHP = 0;
  bool removalScheduled_ = false;
};

}  // namespace game
