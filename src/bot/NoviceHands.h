#pragma once

#include <cstdint>
#include <deque>
#include <random>

#include "bot/DriveCommand.h"

namespace game {

// A beginner's hands between what the bot decides and the pedals and wheel: each decision
// reaches them a quarter of a second late, and the wheel and pedals wander round what was
// meant (slow, smooth noise from the seed, as an unsure hand drifts and corrects). On the
// keyboard (`onKeys`) each control is a key, down or up, pressed once its part is half way,
// and no key changes again sooner than a finger can: `tapSeconds`.
class NoviceHands {
 public:
  struct Settings {
    float lateSeconds = 0.25f;
    float steerWander = 0.15f;   // typical sway of the wheel, in full-lock units
    float pedalWander = 0.2f;    // typical share by which a pedal is pressed too much or too little
    float wanderSeconds = 0.7f;  // how long a sway lasts before it is corrected
    bool onKeys = true;
    float tapSeconds = 0.12f;
  };

  explicit NoviceHands(std::uint64_t seed) : NoviceHands(seed, Settings{}) {}
  NoviceHands(std::uint64_t seed, Settings settings);

  // What the hands do at `now` (seconds), given what the bot wants at `now`.
  DriveCommand apply(const DriveCommand& wanted, double now);
  // Lets go at once: nothing decided before reaches the controls afterwards.
  void clear();

 private:
  struct Decision {
    double at;
    DriveCommand command;
  };

  float wander(float& state, float typical, float seconds);
  // -1, 0 or 1 for a control, kept as it was while its key last changed too recently.
  float asKey(float value, float& key, double& changedAt, double now) const;

  Settings settings_;
  std::mt19937_64 random_;
  std::normal_distribution<float> normal_{0, 1};
  std::deque<Decision> decided_;
  DriveCommand acting_;
  double lastAt_ = -1;
  float steerSway_ = 0;
  float pedalSway_ = 0;
  float steerKey_ = 0, throttleKey_ = 0, brakeKey_ = 0;
  double steerChangedAt_ = -1e9, throttleChangedAt_ = -1e9, brakeChangedAt_ = -1e9;
};

}  // namespace game
