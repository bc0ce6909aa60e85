#include "platform/audio/VoiceMixer.h"

#include <algorithm>
#include <cmath>

namespace blz {

namespace {

// The clip at a fractional frame, linearly interpolated; past the end reads the start when
// looping and silence otherwise.
float interpolate(const SoundClip& clip, double position, int channel, bool loop) {
  auto first = static_cast<std::int64_t>(position);
  auto next = first + 1;
  if (next >= clip.frames()) next = loop ? 0 : -1;
  float a = clip.sample(first, channel);
  float b = next < 0 ? 0.0f : clip.sample(next, channel);
  auto t = static_cast<float>(position - static_cast<double>(first));
  return a + (b - a) * t;
}

float glide(float current, float target, float step) {
  return current + std::clamp(target - current, -step, step);
}

}  // namespace

VoiceMixer::VoiceMixer(int sampleRate)
    : sampleRate_(sampleRate), rampStep_(static_cast<float>(1.0 / (kRampSeconds * sampleRate))) {}

void VoiceMixer::start(const std::shared_ptr<Voice>& voice) {
  auto guard = lock();
  voice->position = 0;
  voice->currentLeft = voice->gainLeft;
  voice->currentRight = voice->gainRight;
  voice->finished = !voice->clip || voice->clip->frames() == 0;
  if (!voice->finished) voices_.push_back(voice);
}

void VoiceMixer::reapFinished() {
  auto guard = lock();
  std::erase_if(voices_, [](const auto& v) { return v->finished.load(); });
}

std::size_t VoiceMixer::voiceCount() {
  auto guard = lock();
  return voices_.size();
}

void VoiceMixer::render(float* out, int frames) {
  std::fill(out, out + 2 * frames, 0.0f);
  bool listenerPaused = listenerPaused_;
  auto guard = lock();
  for (auto& voice : voices_)
    if (!voice->finished) renderVoice(*voice, out, frames, listenerPaused);
}

void VoiceMixer::skip(int frames) {
  bool listenerPaused = listenerPaused_;
  auto guard = lock();
  for (auto& voice : voices_)
    if (!voice->finished) skipVoice(*voice, frames, listenerPaused);
}

void VoiceMixer::skipVoice(Voice& v, int frames, bool listenerPaused) {
  const auto length = static_cast<double>(v.clip->frames());
  const bool silenced = v.paused || listenerPaused || v.stopping;
  const float targetLeft = silenced ? 0.0f : v.gainLeft;
  const float targetRight = silenced ? 0.0f : v.gainRight;
  int done = 0;
  // While the gains glide (a few hundred frames at most), frame by frame as render() goes.
  for (; done < frames && (v.currentLeft != targetLeft || v.currentRight != targetRight); ++done) {
    v.currentLeft = glide(v.currentLeft, targetLeft, rampStep_);
    v.currentRight = glide(v.currentRight, targetRight, rampStep_);
    const bool faded = v.currentLeft == 0 && v.currentRight == 0;
    if (faded && v.stopping) {
      v.finished = true;
      return;
    }
    if (faded && silenced) return;
    if (!stepPlayback(v, 1, length)) return;
  }
  if (done == frames) return;
  const bool faded = v.currentLeft == 0 && v.currentRight == 0;
  if (faded && v.stopping) {
    v.finished = true;
    return;
  }
  if (faded && silenced) return;
  stepPlayback(v, frames - done, length);
}

// Moves the voice `frames` output frames on at steady gains, stopping or wrapping at the clip's
// end as render() does; false once it has finished.
bool VoiceMixer::stepPlayback(Voice& v, long long frames, double length) {
  if (v.step <= 0) return true;  // a pitch of zero holds the voice where it is
  const double end = length - 1e-3 * v.step;
  while (frames > 0) {
    auto toEnd = static_cast<long long>(std::ceil((end - v.position) / v.step));
    toEnd = std::max(toEnd, 1LL);
    if (toEnd > frames) {
      v.position += static_cast<double>(frames) * v.step;
      return true;
    }
    v.position += static_cast<double>(toEnd) * v.step;
    frames -= toEnd;
    if (!v.loop) {
      v.finished = true;
      return false;
    }
    v.position = std::fmod(std::max(v.position - length, 0.0), length);
  }
  return true;
}

void VoiceMixer::renderVoice(Voice& v, float* out, int frames, bool listenerPaused) {
  const SoundClip& clip = *v.clip;
  clip.prepare();
  const auto length = static_cast<double>(clip.frames());
  const bool silenced = v.paused || listenerPaused || v.stopping;
  const float targetLeft = silenced ? 0.0f : v.gainLeft;
  const float targetRight = silenced ? 0.0f : v.gainRight;
  for (int i = 0; i < frames; ++i) {
    v.currentLeft = glide(v.currentLeft, targetLeft, rampStep_);
    v.currentRight = glide(v.currentRight, targetRight, rampStep_);
    bool faded = v.currentLeft == 0 && v.currentRight == 0;
    if (faded && v.stopping) {
      v.finished = true;
      return;
    }
    if (faded && silenced) return;  // held still by a pause, after its fade
    out[2 * i] += interpolate(clip, v.position, 0, v.loop) * v.currentLeft;
    out[2 * i + 1] += interpolate(clip, v.position, 1, v.loop) * v.currentRight;
    v.position += v.step;
    // A thousandth of a step absorbs rounding in the sum of steps, so a clip ends on its
    // exact output frame.
    if (v.position >= length - 1e-3 * v.step) {
      if (!v.loop) {
        v.finished = true;
        return;
      }
      v.position = std::fmod(std::max(v.position - length, 0.0), length);
    }
  }
}

}  // namespace blz
