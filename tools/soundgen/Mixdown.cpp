/*
 * Turns a parsed recipe into finished mono samples. Layers and sequence notes are added by Synth
 * into one buffer that is longer than the clip, and the echo is laid over the sum. The finishing
 * step then folds or cuts the tail, removes the offset and scales to the peak. This order matters:
 * the echo needs the room of the tail, and the peak can be measured only once nothing else changes
 * the samples.
 */
#include "Mixdown.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>
#include <stdexcept>

#include "Synth.h"

namespace soundgen {

namespace {

// Room past the clip's end for releases and echoes; sound that lasts beyond it is dropped.
constexpr double kTailSeconds = 3;

std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::stringstream stream(text);
  for (std::string part; std::getline(stream, part, separator);)
    if (!part.empty()) parts.push_back(part);
  return parts;
}

}  // namespace

std::vector<float> Mixdown::render(const Recipe& recipe) {
  auto length = static_cast<std::size_t>(std::llround(recipe.length * recipe.sampleRate));
  std::vector<float> out(length + static_cast<std::size_t>(kTailSeconds * recipe.sampleRate));
  Synth synth(recipe.sampleRate);
  for (const Layer& layer : recipe.layers) synth.add(layer, out, recipe.length - layer.start);
  for (const Sequence& sequence : recipe.sequences) addSequence(recipe, sequence, out);
  if (recipe.echo) addEcho(*recipe.echo, recipe.sampleRate, out);
  finish(recipe, out);
  return out;
}

// Walks the note text and advances the time once per token. At 120 bpm a beat is 0.5 s, so
// "C4+E4/1" starts two notes together, holds them for 0.45 s at a legato of 0.9 and moves on by
// 0.5 s. A rest only moves the time.
void Mixdown::addSequence(const Recipe& recipe, const Sequence& sequence, std::vector<float>& out) {
  Synth synth(recipe.sampleRate);
  const double beat = 60.0 / sequence.bpm;
  double time = sequence.start;
  unsigned hit = 0;
  for (int round = 0; round < sequence.repeat; ++round) {
    std::stringstream tokens(sequence.notes);
    for (std::string token; tokens >> token;) {
      auto slash = token.find('/');
      if (slash == std::string::npos)
        throw std::runtime_error("note \"" + token + "\" lacks /beats");
      double seconds = std::stod(token.substr(slash + 1)) * beat;
      for (const std::string& pitch : split(token.substr(0, slash), '+')) {
        if (pitch == "-") continue;
        Layer note = sequence.instrument;
        note.freq = pitch == "x" ? sequence.instrument.freq : noteFrequency(pitch);
        // Keeps the glide's interval for every pitch: an instrument going from 440 to 220 Hz makes
        // a note at 880 Hz fall to 440.
        if (sequence.instrument.freqEnd)
          note.freqEnd = *sequence.instrument.freqEnd * note.freq / sequence.instrument.freq;
        note.start = time;
        note.duration = seconds * sequence.legato;
        // Each note gets its own seed, so repeated noise hits differ from one another but come out
        // the same in every render.
        note.seed = sequence.instrument.seed + hit++;
        synth.add(note, out, seconds);
      }
      time += seconds;
    }
  }
}

// With feedback 0.3 and mix 0.25, a click of 1 returns as 0.25, 0.075 and 0.0225, one delay apart.
// The wet signal is completed before any of it is mixed in, so the mix level does not affect the
// feedback.
void Mixdown::addEcho(const Echo& echo, int sampleRate, std::vector<float>& out) {
  auto delay = static_cast<std::size_t>(echo.delay * sampleRate);
  if (delay == 0) return;
  std::vector<float> wet(out.size(), 0.0f);
  for (std::size_t i = delay; i < out.size(); ++i)
    wet[i] = out[i - delay] + static_cast<float>(echo.feedback) * wet[i - delay];
  for (std::size_t i = 0; i < out.size(); ++i) out[i] += static_cast<float>(echo.mix) * wet[i];
}

void Mixdown::finish(const Recipe& recipe, std::vector<float>& out) {
  auto length = static_cast<std::size_t>(std::llround(recipe.length * recipe.sampleRate));
  if (recipe.loop) {
    // What rings on past the end is heard again at the start when the clip loops.
    for (std::size_t i = length; i < out.size(); ++i) out[i % length] += out[i];
    out.resize(length);
  } else {
    out.resize(length);
    // Ramps the last 10 ms down, 441 samples at 44100 Hz, so the cut does not click. A shorter
    // clip fades over its whole length.
    auto fade = std::min<std::size_t>(length, static_cast<std::size_t>(0.01 * recipe.sampleRate));
    for (std::size_t i = 0; i < fade; ++i)
      out[length - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
  }
  removeOffset(recipe, out);
  float peak = 0;
  for (float s : out) peak = std::max(peak, std::abs(s));
  // A silent clip stays silent, with no division by zero.
  if (peak > 0)
    for (float& s : out) s *= static_cast<float>(recipe.peak) / peak;
}

// A gentle high-pass at about 10 Hz takes out the offset that pulse waves carry. A loop runs
// through it twice, so its start is filtered with the state its end leaves.
void Mixdown::removeOffset(const Recipe& recipe, std::vector<float>& out) {
  const double pole = 1 - 2 * std::numbers::pi * 10 / recipe.sampleRate;
  double previousIn = 0, previousOut = 0;
  std::vector<float> filtered(out.size());
  // Both passes read the unfiltered samples; only the filter state carries over, and the second
  // pass overwrites the first one's result.
  for (int pass = 0; pass < (recipe.loop ? 2 : 1); ++pass)
    for (std::size_t i = 0; i < out.size(); ++i) {
      double y = out[i] - previousIn + pole * previousOut;
      previousIn = out[i];
      previousOut = y;
      filtered[i] = static_cast<float>(y);
    }
  out = std::move(filtered);
}

}  // namespace soundgen
