/*
 * Keeps the siren's clip in step with a tone index shared by all instances, and captions changes
 * and starts. Each frame handles the key first, then compares the siren's playing state with the
 * last frame's.
 */
#include "effects/SirenTones.h"

#include "effects/SoundCaptions.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"

namespace game {

void SirenTones::onFirstFrame() {
  useChosen();
}

void SirenTones::NextTone() {
  if (tones.empty()) return;
  chosen_ = (chosen_ + 1) % static_cast<int>(tones.size());
  // Read before useChosen replaces the clip, so that a siren that was sounding is started again
  // with the new tone.
  const bool sounding = siren && siren->isPlaying();
  useChosen();
  if (sounding) siren->play();
  SoundCaptions::say("Siren: " + toneName() + (sounding ? "" : " (when it next sounds)"));
}

void SirenTones::onFrame() {
  const blz::Input* input = engine().findService<blz::Input>();
  if (input && input->actionPressed(blz::ControlAction::SirenTone)) NextTone();
  const bool sounding = siren && siren->isPlaying();
  if (sounding && !wasSounding_) SoundCaptions::say("Siren on: " + toneName());
  wasSounding_ = sounding;
}

void SirenTones::useChosen() {
  if (tones.empty()) return;
  // The index outlives this object, so it may come from a longer list of tones; out of range falls
  // back to the first.
  if (chosen_ < 0 || chosen_ >= static_cast<int>(tones.size())) chosen_ = 0;
  if (siren) siren->clip = tones[static_cast<std::size_t>(chosen_.get())];
}

std::string SirenTones::toneName() const {
  const auto index = static_cast<std::size_t>(chosen_.get());
  return index < toneNames.size() ? toneNames[index] : "tone " + std::to_string(index + 1);
}

}  // namespace game
