#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace blz {

class SoundSource;

// The noises a truck makes against the world, beside the VehicleController on its object:
// a thud for every knock, as loud and as deep as the knock was hard, and a squeal from the
// tyres in a hard turn, growing with the sideways grip the turn asks of them.
class VehicleSounds : public Behaviour {
 public:
  // How a sound is played for one knock or one moment of cornering; silent at volume 0.
  struct Level {
    float volume = 0;  // 0..1, before the source's own volume scale
    float pitch = 1;
  };

  // The knock's push in newton seconds (the truck's mass times the change of velocity it
  // caused): below kQuietImpulse (a touch at walking pace) it makes no sound, and it is at its
  // loudest and deepest from kFullImpulse (an 8 t truck stopped dead from about 36 km/h).
  static constexpr float kQuietImpulse = 3000;
  static constexpr float kFullImpulse = 80000;
  static Level thudFor(float impulse);
  // The tyres' sideways load in m/s² (speed times the rate of turn; the tyres slip sideways
  // the more, the harder they are pressed): silent below kQuietCornering (a town junction),
  // full from kFullCornering (full lock at speed), rising in pitch as it grows.
  static constexpr float kQuietCornering = 6.5f;
  static constexpr float kFullCornering = 12;
  static Level squealFor(float cornering);

  Ref<SoundSource> impactSound;  // a one-off clip, played again for each knock
  Ref<SoundSource> skidSound;    // a looping clip, loudness set every frame
  float impactVolume = 1;
  float skidVolume = 0.8f;
  // Knocks closer together than this make one thud (a scrape against a wall touches many times).
  float impactGap = 0.25f;

  // The last knock's push (newton seconds) and the tyres' sideways load now (m/s²).
  float lastImpulse() const { return lastImpulse_; }
  float cornering() const { return cornering_; }
  int thuds() const { return thuds_; }

  void onPhysicsStep() override;
  void onCollisionEnter(const Contact& contact) override;
  void onFrame() override;
  void onDisable() override;

 private:
  float measureCornering() const;
  void thud(float impulse);

  glm::vec3 velocityBeforeStep_{0};
  float lastImpulse_ = 0;
  float cornering_ = 0;
  float squealVolume_ = 0;
  double lastThudAt_ = -1e9;
  int thuds_ = 0;
};

}  // namespace blz
