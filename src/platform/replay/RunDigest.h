#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace blz {

// The state a run has reached, as named fields with exact texts (truck pose, clocks, hit points,
// cash, preferences...): what a replay must reproduce. Field order is part of the digest.
struct RunDigest {
  std::vector<std::pair<std::string, std::string>> fields;

  void add(std::string name, std::string value) {
    fields.emplace_back(std::move(name), std::move(value));
  }
  nlohmann::json toJson() const;
  // Throws RecordingError when the line's digest is not an object of texts.
  static RunDigest fromJson(const nlohmann::json& value);
  // "field: is X, recorded Y" for the first field that differs from `recorded`, if any.
  std::optional<std::string> differenceFrom(const RunDigest& recorded) const;
};

using DigestSource = std::function<RunDigest()>;

}  // namespace blz
