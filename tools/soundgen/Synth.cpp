/*
 * Generates a layer sample by sample and adds it to the caller's buffer. For each sample the
 * current frequency advances a phase, the phase or a noise source gives a raw value, the optional
 * filter shapes it, and envelope, gate and tremolo set its loudness. Phase, noise and filter state
 * start afresh for each layer, so the same layer and seed give the same sound whatever was
 * rendered before.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "Biquad.h"

namespace soundgen {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// Smooths the jump of a saw or square at its wrap, so high notes do not alias into hiss.
double polyBlep(double phase, double dt) {
  // The correction spans one sample on each side of the wrap. For a saw the raw values 1 and -1
  // beside the jump both become 0. Here dt is the phase step per sample.
  if (phase < dt) {
    double t = phase / dt;
    return t + t - t * t - 1;
  }
  if (phase > 1 - dt) {
    double t = (phase - 1) / dt;
    return t * t + t + t + 1;
  }
  return 0;
}

// The decay covers all but e^-5, about 0.7 %, of its way in the decay time: with sustain 0.5 the
// level is then 0.503. An attack of 0 starts at full level without dividing by zero.
double envelopeAt(const Envelope& e, double t, double hold) {
  auto held = [&](double time) {
    if (time < e.attack) return time / e.attack;
    if (e.decay <= 0) return 1.0;
    return e.sustain + (1 - e.sustain) * std::exp(-5 * (time - e.attack) / e.decay);
  };
  if (t < hold) return held(t);
  // The release falls from the level reached at the end of the hold, so a note let go during its
  // attack does not jump.
  double since = t - hold;
  if (since >= e.release) return 0;
  // Exponential fall, with a linear factor so it reaches exactly zero at the end.
  return held(hold) * std::exp(-5 * since / e.release) * (1 - since / e.release);
}

// With {0.2, 0.1} the cycle is 0.3 s: at 0.25 s the sound is off, at 0.35 s on again. On parts
// ramp over 3 ms at both ends to avoid clicks. An empty list or a zero cycle leaves the gate open.
double gateAt(const std::vector<double>& gate, double t) {
  if (gate.empty()) return 1;
  double cycle = 0;
  for (double part : gate) cycle += part;
  if (cycle <= 0) return 1;
  double at = std::fmod(t, cycle);
  constexpr double kEdge = 0.003;
  for (std::size_t i = 0; i < gate.size(); at -= gate[i], ++i) {
    if (at >= gate[i]) continue;
    if (i % 2 == 1) return 0;
    return std::min({1.0, at / kEdge, (gate[i] - at) / kEdge});
  }
  return 0;
}

// Noise colours and crackle keep state from sample to sample.
class NoiseSource {
 public:
  explicit NoiseSource(unsigned seed) : random_(seed) {}

  double white() { return uniform_(random_); }

  // Paul Kellet's economy pink filter.
  double pink() {
    double w = white();
    p0_ = 0.99765 * p0_ + w * 0.0990460;
    p1_ = 0.96300 * p1_ + w * 0.2965164;
    p2_ = 0.57000 * p2_ + w * 1.0526913;
    return (p0_ + p1_ + p2_ + w * 0.1848) * 0.25;
  }

  double brown() {
    // The division makes the running sum leak, which keeps it within -1 and 1 instead of drifting
    // away.
    brown_ = (brown_ + 0.02 * white()) / 1.02;
    return brown_ * 3.5;
  }

  double crackle(double popsPerSample, double decayPerSample) {
    // The magnitude is uniform from 0 to 1, so this holds with just the wanted chance: 30 pops per
    // second at 44100 Hz is about 0.00068 per sample.
    if (std::abs(white()) < popsPerSample) popLevel_ = 0.3 + 0.7 * std::abs(white());
    popLevel_ *= decayPerSample;
    return popLevel_ * white();
  }

 private:
  std::mt19937 random_;
  std::uniform_real_distribution<double> uniform_{-1.0, 1.0};
  double p0_ = 0, p1_ = 0, p2_ = 0, brown_ = 0, popLevel_ = 0;
};

}  // namespace

void Synth::add(const Layer& layer, std::vector<float>& out, double defaultHold) const {
  const double rate = rate_;
  const double hold = std::max(layer.duration.value_or(defaultHold), 0.0);
  const auto first = static_cast<std::size_t>(std::max(layer.start, 0.0) * rate);
  const auto count = static_cast<std::size_t>((hold + layer.envelope.release) * rate);
  NoiseSource noise(layer.seed);
  Biquad filter;
  double harmonicSum = 0;
  for (double h : layer.harmonics) harmonicSum += std::abs(h);
  const double popsPerSample = layer.density / rate;
  // A factor per sample that brings a pop down to 1/e after popDecay seconds. The floor avoids
  // dividing by zero.
  const double popDecay = std::exp(-1 / (std::max(layer.popDecay, 1e-4) * rate));
  double phase = 0;

  for (std::size_t n = 0; n < count && first + n < out.size(); ++n) {
    double t = n / rate;
    // Reaches 1 at the end of the hold and stays there, so sweeps stand still during the release.
    double progress = hold > 0 ? std::min(t / hold, 1.0) : 1.0;
    double freq = layer.freq;
    // Halfway from 440 to 1760 Hz the exponential glide is at 880, the linear one at 1100.
    if (layer.freqEnd)
      freq = layer.linearSweep ? layer.freq + (*layer.freqEnd - layer.freq) * progress
                               : layer.freq * std::pow(*layer.freqEnd / layer.freq, progress);
    if (layer.vibrato.rate > 0)
      freq *= std::pow(2.0, layer.vibrato.depth * std::sin(kTwoPi * layer.vibrato.rate * t) / 12);
    double dt = freq / rate;
    // Adding up steps, rather than multiplying time by frequency, keeps the wave continuous while
    // the pitch changes.
    phase += dt;
    phase -= std::floor(phase);

    double value = 0;
    switch (layer.wave) {
      case Wave::Sine:
        value = std::sin(kTwoPi * phase);
        break;
      case Wave::Square:
        // The second correction is for the falling edge: its shifted phase wraps to 0 exactly
        // where the phase reaches the duty.
        value = (phase < layer.duty ? 1.0 : -1.0) + polyBlep(phase, dt) -
                polyBlep(std::fmod(phase + 1 - layer.duty, 1.0), dt);
        break;
      case Wave::Saw:
        value = 2 * phase - 1 - polyBlep(phase, dt);
        break;
      case Wave::Triangle:
        value = 4 * std::abs(phase - 0.5) - 1;
        break;
      case Wave::Noise:
        value = noise.white();
        break;
      case Wave::Pink:
        value = noise.pink();
        break;
      case Wave::Brown:
        value = noise.brown();
        break;
      case Wave::Crackle:
        value = noise.crackle(popsPerSample, popDecay);
        break;
      case Wave::Additive:
        for (std::size_t k = 0; k < layer.harmonics.size(); ++k)
          value += layer.harmonics[k] * std::sin(kTwoPi * static_cast<double>(k + 1) * phase);
        value /= std::max(harmonicSum, 1e-9);
        break;
    }

    if (layer.filter) {
      // Coefficients are renewed every 16 samples, which is enough for a sweep and saves work.
      // Sample 0 is included, so the filter is set before its first use.
      if (n % 16 == 0) {
        double cutoff = layer.filter->cutoff;
        if (layer.filter->cutoffEnd)
          cutoff *= std::pow(*layer.filter->cutoffEnd / layer.filter->cutoff, progress);
        filter.set(layer.filter->type, cutoff, layer.filter->q, rate);
      }
      value = filter.process(static_cast<float>(value));
    }

    // Applied after the filter, so the filter's ringing fades out with the envelope too.
    double amplitude = layer.gain * envelopeAt(layer.envelope, t, hold) * gateAt(layer.gate, t);
    if (layer.tremolo.rate > 0)
      amplitude *=
          1 - layer.tremolo.depth * (0.5 + 0.5 * std::sin(kTwoPi * layer.tremolo.rate * t));
    out[first + n] += static_cast<float>(value * amplitude);
  }
}

}  // namespace soundgen
