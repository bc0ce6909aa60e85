/*
 * Shows one caption at a time and hides the strip when its countdown ends. Callers go through the
 * static say, which reaches the instance published in onCreate.
 */
#include "effects/SoundCaptions.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"

namespace game {

void SoundCaptions::onCreate() {
  instance = this;
  showStrip(false);
}

void SoundCaptions::say(const std::string& caption) {
  if (SoundCaptions* captions = instance.get().get()) captions->Show(caption);
}

void SoundCaptions::Show(const std::string& caption) {
  current_ = caption;
  left_ = seconds;
  if (label) label->setText("\u266a " + caption);
  showStrip(true);
}

void SoundCaptions::onFrame() {
  // Zero means nothing is showing, so the strip is hidden once, on the frame the countdown runs
  // out.
  if (left_ <= 0) return;
  left_ = std::max(0.0f, left_ - time().realDelta());
  if (left_ > 0) return;
  current_.clear();
  showStrip(false);
}

void SoundCaptions::showStrip(bool shown) {
  if (strip) strip->setActive(shown);
}

}  // namespace game
