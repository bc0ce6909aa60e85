/*
 * Runs two separate countdowns, one for the screen flash and one for the hit notice. OnHeartLost
 * and ShowHit start them at full length, so a new hit restarts its own countdown, and onFrame runs
 * them down, fading the flash and hiding the notice at zero.
 */
#include "missions/CrashFeedback.h"

#include <algorithm>

#include "common/PreferenceKeys.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/device/Device.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/DriveCamera.h"

namespace game {

void CrashFeedback::onCreate() {
  instance = this;
  showFlash(0);
  showNotice(false);
}

void CrashFeedback::OnHeartLost() {
  flashLeft_ = flashSeconds;
  showFlash(flashAlpha);
  if (hitSound) hitSound->play();
  if (auto* camera = engine().findComponent<blz::DriveCamera>())
    camera->shake(shakeMetres, shakeSeconds);
  const auto* prefs = engine().findService<blz::PreferenceStore>();
  if (prefs && prefs->readInt(keys::kVibration) == 1)
    if (auto* device = engine().findService<blz::Device>()) device->vibrate();
}

void CrashFeedback::ShowHit(const std::string& what) {
  if (!notice) return;
  notice->setText("Hit " + what + "  −1 ♥");
  noticeLeft_ = noticeSeconds;
  showNotice(true);
}

// Real time: the flash fades even when the hit ends the level.
void CrashFeedback::onFrame() {
  const auto elapsed = static_cast<float>(time().realDelta());
  if (noticeLeft_ > 0) {
    noticeLeft_ = std::max(0.0f, noticeLeft_ - elapsed);
    if (noticeLeft_ <= 0) showNotice(false);
  }
  // Comes after the notice's step, so a notice still runs out when no flash is showing.
  if (flashLeft_ <= 0) return;
  flashLeft_ = std::max(0.0f, flashLeft_ - elapsed);
  // Fades in a straight line: with the defaults, 0.3 s left of 0.6 gives 0.55 * 0.3 / 0.6 = 0.275.
  // The check keeps a zero flashSeconds from dividing.
  showFlash(flashSeconds > 0 ? flashAlpha * flashLeft_ / flashSeconds : 0);
}

void CrashFeedback::showNotice(bool shown) {
  if (notice) notice->object().setActive(shown);
}

void CrashFeedback::showFlash(float alpha) {
  if (!flash) return;
  flash->color.a = alpha;
  flash->object().setActive(alpha > 0);
}

}  // namespace game
