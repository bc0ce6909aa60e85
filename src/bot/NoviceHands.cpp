/*
 * Passes the bot's commands on late and unsteadily. Each call to apply queues the new decision,
 * takes up the newest one that is old enough, adds the sways and, on keys, rounds each control to
 * a key state. It is meant to be called once a frame with a time that never runs backwards, as the
 * sways and key timers carry over between calls.
 */
#include "bot/NoviceHands.h"

#include <algorithm>
#include <cmath>

namespace game {

NoviceHands::NoviceHands(std::uint64_t seed, Settings settings)
    : settings_(settings), random_(seed) {}

// A sway that keeps its typical size whatever the frame length and fades back over
// `wanderSeconds` unless pushed again.
float NoviceHands::wander(float& state, float typical, float seconds) {
  // A frame of 0.035 s with a 0.7 s wander gives a pull of 0.05: 5% of the sway fades, and a
  // random push of about 0.32 times `typical` makes up for it. The cap keeps a long frame from
  // overshooting past zero.
  const float pull = std::min(1.0f, seconds / settings_.wanderSeconds);
  state += -state * pull + typical * std::sqrt(2 * pull) * normal_(random_);
  return state;
}

DriveCommand NoviceHands::apply(const DriveCommand& wanted, double now) {
  // The first call has no earlier frame to measure from; zero seconds leave the sways untouched.
  const float seconds = lastAt_ < 0 ? 0 : static_cast<float>(now - lastAt_);
  lastAt_ = now;
  decided_.push_back({now, wanted});
  // Several decisions can come due in one frame and the last of them wins. With a 0.25 s delay, at
  // 0.30 the decision from 0.0 acts while the one from 0.1 waits. The tiny margin lets a decision
  // exactly 0.25 s old through despite rounding.
  while (!decided_.empty() && decided_.front().at <= now - settings_.lateSeconds + 1e-6) {
    acting_ = decided_.front().command;
    decided_.pop_front();
  }
  DriveCommand out = acting_;
  const float steer = wander(steerSway_, settings_.steerWander, seconds);
  // Steering sway is added, so the wheel drifts even when held straight; pedal sway is a factor,
  // so a released pedal stays released.
  const float pedal = 1 + wander(pedalSway_, settings_.pedalWander, seconds);
  out.steer = std::clamp(out.steer + steer, -1.0f, 1.0f);
  out.throttle = std::clamp(out.throttle * pedal, -1.0f, 1.0f);
  out.brake = std::clamp(out.brake * pedal, 0.0f, 1.0f);
  if (!settings_.onKeys) return out;
  out.steer = asKey(out.steer, steerKey_, steerChangedAt_, now);
  out.throttle = asKey(out.throttle, throttleKey_, throttleChangedAt_, now);
  out.brake = asKey(out.brake, brakeKey_, brakeChangedAt_, now);
  return out;
}

// A part of 0.6 is a pressed key and 0.4 a released one. A change that comes too soon is not
// stored, but is tried again on the next call if still wanted.
float NoviceHands::asKey(float value, float& key, double& changedAt, double now) const {
  const float wanted = value >= 0.5f ? 1.0f : value <= -0.5f ? -1.0f : 0.0f;
  if (wanted != key && now - changedAt >= settings_.tapSeconds) {
    key = wanted;
    changedAt = now;
  }
  return key;
}

// The key change times are kept, so a key pressed again right after letting go still waits out
// `tapSeconds`.
void NoviceHands::clear() {
  decided_.clear();
  acting_ = {};
  steerKey_ = throttleKey_ = brakeKey_ = 0;
}

}  // namespace game
