#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Biquad.h"

namespace soundgen {

enum class Wave { Sine, Square, Saw, Triangle, Noise, Pink, Brown, Crackle, Additive };

struct Envelope {
  double attack = 0.005;
  double decay = 0;    // to the sustain level; 0 holds full level
  double sustain = 1;  // level while held, 0..1
  double release = 0.02;
};

struct Modulation {
  double rate = 0;   // Hz
  double depth = 0;  // semitones for vibrato, 0..1 for tremolo
};

struct Filter {
  FilterType type = FilterType::LowPass;
  double cutoff = 1000;
  std::optional<double> cutoffEnd;  // swept exponentially over the layer
  double q = 0.707;
};

// One sound: an oscillator (or noise) through an envelope, optional filter and modulation.
struct Layer {
  Wave wave = Wave::Sine;
  double freq = 440;
  std::optional<double> freqEnd;     // glides there over the duration
  bool linearSweep = false;          // the glide is exponential (musical) unless linear
  double duty = 0.5;                 // square waves
  std::vector<double> harmonics{1};  // additive: amplitude of each partial
  double start = 0;                  // seconds into the sound
  std::optional<double> duration;    // held this long before the release; default: to the end
  double gain = 1;
  double density = 30;      // crackle: pops per second
  double popDecay = 0.004;  // crackle: each pop's decay in seconds
  Envelope envelope;
  Modulation vibrato, tremolo;
  std::optional<Filter> filter;
  std::vector<double> gate;  // on, off, on, off... seconds, repeating
  unsigned seed = 1;
};

// Notes in beats: "C4/1 E4+G4/0.5 -/1 x/0.25" (pitch or chord, "-" rest, "x" the instrument's
// own pitch).
struct Sequence {
  double bpm = 120;
  double start = 0;
  double legato = 0.9;  // share of each note's length it is held
  int repeat = 1;
  std::string notes;
  Layer instrument;
};

struct Echo {
  double delay = 0.25;
  double feedback = 0.3;
  double mix = 0.25;
};

struct Recipe {
  double length = 1;  // seconds
  bool loop = false;  // the tail past the end is folded onto the start for a seamless loop
  double peak = 0.9;  // normalised to this peak level
  int sampleRate = 44100;
  std::vector<Layer> layers;
  std::vector<Sequence> sequences;
  std::optional<Echo> echo;

  // Throws std::runtime_error naming the field at fault.
  static Recipe parse(const nlohmann::json& json);
  static Recipe load(const std::filesystem::path& file);
};

// "A4" = 440 Hz, "C#3", "Bb2"; throws for a bad name.
double noteFrequency(const std::string& name);

}  // namespace soundgen
