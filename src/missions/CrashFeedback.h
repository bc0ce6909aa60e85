#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/RunStatic.h"

namespace blz {
class Image;
class SoundSource;
class Text;
}  // namespace blz

namespace game {

// What the player feels when the truck loses a heart: a red flash over the screen, a thud, the
// chase camera shaking and, where "Vibration" is on, a rumble. On the HUD; the truck's hearts
// (CheckTriggers) call it for every heart lost, and name what cost it for a moment.
class CrashFeedback : public blz::Behaviour {
 public:
  static inline blz::RunStatic<blz::Ref<CrashFeedback>> instance;

  blz::Ref<blz::Image> flash;  // a full-screen tint, hidden between hits
  blz::Ref<blz::SoundSource> hitSound;
  blz::Ref<blz::Text> notice;  // "Hit the barrier  −1 ♥", hidden between hits
  float flashAlpha = 0.55f;    // at the moment of the hit
  float flashSeconds = 0.6f;
  float shakeMetres = 0.35f;
  float shakeSeconds = 0.45f;
  float noticeSeconds = 2;

  void OnHeartLost();
  // `what` hit the truck and cost a heart: "the barrier", "a pedestrian".
  void ShowHit(const std::string& what);

  void onCreate() override;
  void onFrame() override;

 private:
  void showFlash(float alpha);

  void showNotice(bool shown);

  float flashLeft_ = 0;
  float noticeLeft_ = 0;
};

}  // namespace game
