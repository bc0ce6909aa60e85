// soundgen: renders a sound recipe (content/sounds/recipes/*.json) to a WAV file.
//   soundgen <recipe.json> <out.wav>
#include <filesystem>
#include <iostream>

#include "Mixdown.h"
#include "Recipe.h"
#include "WavFile.h"

// Loads, renders and writes in turn; any std::exception ends the run with exit code 1, bad usage
// with 2.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: soundgen <recipe.json> <out.wav>\n";
    return 2;
  }
  try {
    auto recipe = soundgen::Recipe::load(argv[1]);
    auto samples = soundgen::Mixdown::render(recipe);
    std::filesystem::path out(argv[2]);
    // A bare name such as hit.wav has no parent directory to create.
    if (out.has_parent_path()) std::filesystem::create_directories(out.parent_path());
    // Writing to hit.wav.part first means a failed write leaves an existing hit.wav untouched.
    auto partial = out;
    partial += ".part";
    soundgen::writeWav(partial, samples, recipe.sampleRate);
    std::filesystem::rename(partial, out);
  } catch (const std::exception& e) {
    std::cerr << "soundgen: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
