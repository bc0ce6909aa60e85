/*
 * Keeps volume groups as a map from name to parent and decibels, and turns a group into a linear
 * gain by walking up its parents. A group can only be added under one that already exists, so
 * parent links cannot form a loop and the walk ends. Parameters are a second map from a public
 * name to a group; setting one changes the group's stored volume, which the next groupGain call
 * picks up.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/core/ContentFile.h"
#include "platform/core/Log.h"

namespace blz {

// Master exists from the start at 0 dB, and its empty parent is the mark that stops the walk in
// groupGain.
AudioMixer::AudioMixer(std::string name) : name_(std::move(name)) {
  groups_.emplace(std::string(kMaster), Group{});
}

std::shared_ptr<AudioMixer> AudioMixer::load(const std::filesystem::path& file) {
  const std::string text = ContentFile::read(file);
  try {
    auto json = nlohmann::json::parse(text, nullptr, true, /*ignore_comments=*/true);
    auto mixer = std::make_shared<AudioMixer>(json.value("name", "Main"));
    const auto groups = json.value("groups", nlohmann::json::array());
    const auto parameters = json.value("parameters", nlohmann::json::object());
    // File order counts: a group must come after its parent, and listing "Master" again fails as a
    // duplicate. Parameters follow the groups because exposeParameter checks the group's name.
    for (const auto& group : groups)
      mixer->addGroup(group.at("name").get<std::string>(),
                      group.value("parent", std::string(kMaster)), group.value("volume", 0.0f));
    for (auto it = parameters.begin(); it != parameters.end(); ++it)
      mixer->exposeParameter(it.key(), it.value().get<std::string>());
    return mixer;
  } catch (const std::exception& e) {
    // Parse errors, missing fields and the invalid_argument from addGroup or exposeParameter all
    // become one exception type that carries the file name.
    throw std::runtime_error(file.string() + ": " + e.what());
  }
}

void AudioMixer::addGroup(std::string name, std::string_view parent, float volumeDb) {
  if (hasGroup(name)) throw std::invalid_argument("mixer group \"" + name + "\" exists twice");
  if (!hasGroup(parent))
    throw std::invalid_argument("mixer group \"" + name + "\" has an unknown parent \"" +
                                std::string(parent) + "\"");
  groups_.emplace(std::move(name), Group{std::string(parent), volumeDb});
}

void AudioMixer::exposeParameter(std::string parameter, std::string_view group) {
  if (!hasGroup(group))
    throw std::invalid_argument("mixer parameter \"" + parameter + "\" names an unknown group \"" +
                                std::string(group) + "\"");
  // Exposing a parameter again points it at the new group instead of failing.
  parameters_[std::move(parameter)] = std::string(group);
}

bool AudioMixer::setParameter(std::string_view parameter, float decibels) {
  auto it = parameters_.find(parameter);
  if (it == parameters_.end()) {
    Log::warning("Audio mixer has no parameter \"" + std::string(parameter) + "\"");
    return false;
  }
  // The lookup needs no check: exposeParameter accepted only an existing group, and groups are not
  // removed.
  groups_.find(it->second)->second.volumeDb = std::clamp(decibels, kSilentDb, kMaxDb);
  return true;
}

std::optional<float> AudioMixer::parameter(std::string_view parameter) const {
  auto it = parameters_.find(parameter);
  if (it == parameters_.end()) return std::nullopt;
  return groups_.find(it->second)->second.volumeDb;
}

// Gains multiply up the chain: a group at -20 dB under Master at -6 dB gives 0.1 * 0.501, about
// 0.05. One silent parent makes the whole result 0.
float AudioMixer::groupGain(std::string_view group) const {
  auto it = groups_.find(group.empty() ? kMaster : group);
  if (it == groups_.end()) it = groups_.find(kMaster);
  float gain = 1;
  while (true) {
    gain *= decibelsToGain(it->second.volumeDb);
    if (it->second.parent.empty()) return gain;
    it = groups_.find(it->second.parent);
  }
}

float AudioMixer::decibelsToGain(float decibels) {
  // Without this cut, -80 dB would still come out as a gain of 0.0001 rather than silence.
  if (decibels <= kSilentDb) return 0;
  return std::pow(10.0f, decibels / 20.0f);
}

}  // namespace blz
