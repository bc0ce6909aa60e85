#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/RunStatic.h"

namespace blz {
class Image;
class SoundSource;
}  // namespace blz

namespace game {

// What the player feels when the truck loses a heart: a red flash over the screen, a thud, the
// chase camera shaking and, where "Vibration" is on, a rumble. On the HUD; the truck's hearts
// (CheckTriggers) call it for every heart lost.
class CrashFeedback : public blz::Behaviour {
 public:
  static inline blz::RunStatic<blz::Ref<CrashFeedback>> instance;

  blz::Ref<blz::Image> flash;  // a full-screen tint, hidden between hits
  blz::Ref<blz::SoundSource> hitSound;
  float flashAlpha = 0.55f;  // at the moment of the hit
  float flashSeconds = 0.6f;
  float shakeMetres = 0.35f;
  float shakeSeconds = 0.45f;

  void OnHeartLost();

  void onCreate() override;
  void onFrame() override;

 private:
  void showFlash(float alpha);

  float flashLeft_ = 0;
};

}  // namespace game
