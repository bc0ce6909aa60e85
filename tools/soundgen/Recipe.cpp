/*
 * Reads a sound recipe from JSON into plain structs and converts note names to frequencies.
 * Loading a file parses the JSON and passes it to the recipe parser, which handles each layer and
 * sequence in turn; a sequence's instrument goes through the same layer parser. Optional fields
 * fall back to defaults, while missing required fields and unknown names throw. Each level adds
 * its place to the message, so an error names the file, the list entry and the cause.
 */
#include "Recipe.h"

#include <cmath>
#include <fstream>
#include <map>
#include <stdexcept>

namespace soundgen {

namespace {

using nlohmann::json;

Wave parseWave(const std::string& name) {
  static const std::map<std::string, Wave> waves{
      {"sine", Wave::Sine},         {"square", Wave::Square},   {"saw", Wave::Saw},
      {"triangle", Wave::Triangle}, {"noise", Wave::Noise},     {"pink", Wave::Pink},
      {"brown", Wave::Brown},       {"crackle", Wave::Crackle}, {"additive", Wave::Additive}};
  auto it = waves.find(name);
  if (it == waves.end()) throw std::runtime_error("unknown wave \"" + name + "\"");
  return it->second;
}

FilterType parseFilterType(const std::string& name) {
  if (name == "lowpass") return FilterType::LowPass;
  if (name == "highpass") return FilterType::HighPass;
  if (name == "bandpass") return FilterType::BandPass;
  throw std::runtime_error("unknown filter \"" + name + "\"");
}

// A frequency in Hz or a note name.
double parseFrequency(const json& value) {
  return value.is_string() ? noteFrequency(value.get<std::string>()) : value.get<double>();
}

Modulation parseModulation(const json& j) {
  return {j.value("rate", 0.0), j.value("depth", 0.0)};
}

// A field that is absent keeps the default, and one of the wrong type makes the JSON library
// throw.
Layer parseLayer(const json& j) {
  static const std::vector<std::string> known{
      "wave",    "freq",     "freqEnd", "sweep",   "duty",     "harmonics",
      "start",   "duration", "gain",    "density", "popDecay", "envelope",
      "vibrato", "tremolo",  "filter",  "gate",    "seed"};
  // A misspelt field throws here instead of silently leaving its default. A new field has to be
  // added to the list above as well as read below.
  for (const auto& item : j.items())
    if (std::find(known.begin(), known.end(), item.key()) == known.end())
      throw std::runtime_error("unknown layer field \"" + item.key() + "\"");
  Layer layer;
  layer.wave = parseWave(j.value("wave", std::string("sine")));
  if (j.contains("freq")) layer.freq = parseFrequency(j["freq"]);
  if (j.contains("freqEnd")) layer.freqEnd = parseFrequency(j["freqEnd"]);
  // Only the exact word "linear" selects the linear glide; other text means exponential.
  layer.linearSweep = j.value("sweep", std::string("exp")) == "linear";
  layer.duty = j.value("duty", 0.5);
  if (j.contains("harmonics")) layer.harmonics = j["harmonics"].get<std::vector<double>>();
  layer.start = j.value("start", 0.0);
  // Left unset when absent, so that the caller's default hold applies.
  if (j.contains("duration")) layer.duration = j["duration"].get<double>();
  layer.gain = j.value("gain", 1.0);
  layer.density = j.value("density", 30.0);
  layer.popDecay = j.value("popDecay", 0.004);
  // These fallbacks serve an envelope that gives only some of its parts. They repeat the defaults
  // in Recipe.h, so the two must change together.
  if (j.contains("envelope")) {
    const json& e = j["envelope"];
    layer.envelope = {e.value("attack", 0.005), e.value("decay", 0.0), e.value("sustain", 1.0),
                      e.value("release", 0.02)};
  }
  if (j.contains("vibrato")) layer.vibrato = parseModulation(j["vibrato"]);
  if (j.contains("tremolo")) layer.tremolo = parseModulation(j["tremolo"]);
  if (j.contains("filter")) {
    const json& f = j["filter"];
    Filter filter;
    filter.type = parseFilterType(f.value("type", std::string("lowpass")));
    filter.cutoff = f.value("cutoff", 1000.0);
    if (f.contains("cutoffEnd")) filter.cutoffEnd = f["cutoffEnd"].get<double>();
    filter.q = f.value("q", 0.707);
    layer.filter = filter;
  }
  if (j.contains("gate")) layer.gate = j["gate"].get<std::vector<double>>();
  layer.seed = j.value("seed", 1u);
  return layer;
}

// The notes and the instrument are required. The notes are only stored as text here; a malformed
// token throws later, when the sequence is rendered.
Sequence parseSequence(const json& j) {
  Sequence s;
  s.bpm = j.value("bpm", 120.0);
  s.start = j.value("start", 0.0);
  s.legato = j.value("legato", 0.9);
  s.repeat = j.value("repeat", 1);
  s.notes = j.at("notes").get<std::string>();
  s.instrument = parseLayer(j.at("instrument"));
  return s;
}

}  // namespace

// Counts semitones from A4. "C#3" gives -9 + 1 - 12 = -20, so 440 * 2^(-20/12), about 138.6 Hz.
// Octave numbers change at C: B3 is -10 and C4 is -9.
double noteFrequency(const std::string& name) {
  static const std::map<char, int> steps{{'C', -9}, {'D', -7}, {'E', -5}, {'F', -4},
                                         {'G', -2}, {'A', 0},  {'B', 2}};
  if (name.size() < 2 || !steps.count(name[0]))
    throw std::runtime_error("bad note \"" + name + "\"");
  int semitone = steps.at(name[0]);
  std::size_t i = 1;
  if (name[i] == '#')
    semitone += 1, ++i;
  else if (name[i] == 'b')
    semitone -= 1, ++i;
  int octave = 0;
  try {
    // A missing or unreadable octave makes stoi throw, and the catch replaces its message with one
    // that names the note.
    octave = std::stoi(name.substr(i));
  } catch (const std::exception&) {
    throw std::runtime_error("bad note \"" + name + "\"");
  }
  return 440.0 * std::pow(2.0, (semitone + 12 * (octave - 4)) / 12.0);
}

Recipe Recipe::parse(const json& j) {
  Recipe r;
  r.length = j.at("length").get<double>();
  r.loop = j.value("loop", false);
  r.peak = j.value("peak", 0.9);
  r.sampleRate = j.value("sampleRate", 44100);
  // Declared outside the try so the catch can still read it. It counts finished entries, so a
  // failure in the third layer is reported as layers[2].
  std::size_t index = 0;
  try {
    for (const auto& layer : j.value("layers", json::array())) {
      r.layers.push_back(parseLayer(layer));
      ++index;
    }
  } catch (const std::exception& e) {
    throw std::runtime_error("layers[" + std::to_string(index) + "]: " + e.what());
  }
  index = 0;
  try {
    for (const auto& sequence : j.value("sequences", json::array())) {
      r.sequences.push_back(parseSequence(sequence));
      ++index;
    }
  } catch (const std::exception& e) {
    throw std::runtime_error("sequences[" + std::to_string(index) + "]: " + e.what());
  }
  if (j.contains("echo"))
    r.echo = Echo{j["echo"].value("delay", 0.25), j["echo"].value("feedback", 0.3),
                  j["echo"].value("mix", 0.25)};
  if (r.length <= 0) throw std::runtime_error("length must be positive");
  return r;
}

Recipe Recipe::load(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error(file.string() + ": cannot be read");
  try {
    // The arguments are no callback, exceptions on and comments allowed. A syntax error therefore
    // throws and gets the file name like other errors.
    return parse(json::parse(in, nullptr, true, /*ignore_comments=*/true));
  } catch (const std::exception& e) {
    throw std::runtime_error(file.string() + ": " + e.what());
  }
}

}  // namespace soundgen
