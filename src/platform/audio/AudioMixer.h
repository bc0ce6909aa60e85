#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace blz {

// Groups that sound sources route to, each with a volume in decibels and a parent (all lead to
// "Master"), and named parameters exposed to the game that set a group's volume. A group's gain
// is its volume times its parents'; at kSilentDb or below it is silent. Main thread only.
class AudioMixer {
 public:
  static constexpr float kSilentDb = -80;
  static constexpr float kMaxDb = 20;
  static constexpr std::string_view kMaster = "Master";

  explicit AudioMixer(std::string name = "Main");

  // From a file like content/sounds/mixer.json:
  //   {"name": "Main", "groups": [{"name": "Music", "parent": "Master", "volume": 0}],
  //    "parameters": {"Music": "Music"}}
  // Throws std::runtime_error naming the file and the problem.
  static std::shared_ptr<AudioMixer> load(const std::filesystem::path& file);

  const std::string& name() const { return name_; }

  // Throws std::invalid_argument for a duplicate name or an unknown parent.
  void addGroup(std::string name, std::string_view parent = kMaster, float volumeDb = 0);
  bool hasGroup(std::string_view name) const { return groups_.find(name) != groups_.end(); }
  // Throws std::invalid_argument for an unknown group.
  void exposeParameter(std::string parameter, std::string_view group);

  // Sets the group behind an exposed parameter (dB, clamped to kSilentDb..kMaxDb); false and a
  // log line when no such parameter is exposed.
  bool setParameter(std::string_view parameter, float decibels);
  // The parameter's value in dB, or nothing when it is not exposed.
  std::optional<float> parameter(std::string_view parameter) const;

  // Linear gain of a group with its parents; an unknown or empty name is Master.
  float groupGain(std::string_view group) const;

  static float decibelsToGain(float decibels);

 private:
  struct Group {
    std::string parent;
    float volumeDb = 0;
  };
  std::string name_;
  std::map<std::string, Group, std::less<>> groups_;
  std::map<std::string, std::string, std::less<>> parameters_;
};

}  // namespace blz
