/*
 * Stores a digest as a JSON list of pairs and compares two digests position by position. A list
 * keeps the field order, which a JSON object would not, and the comparison relies on that order.
 */
#include "platform/replay/RunDigest.h"

#include "platform/replay/InputEventCodec.h"

namespace blz {

nlohmann::json RunDigest::toJson() const {
  // An empty digest must still be written as [], since fromJson refuses null.
  nlohmann::json out = nlohmann::json::array();
  for (const auto& [name, value] : fields) out.push_back({name, value});
  return out;
}

RunDigest RunDigest::fromJson(const nlohmann::json& value) {
  if (!value.is_array()) throw RecordingError("\"state\" must be a list of [field, value]");
  RunDigest digest;
  for (const auto& field : value) {
    if (!field.is_array() || field.size() != 2 || !field[0].is_string() || !field[1].is_string())
      throw RecordingError("\"state\" must be a list of [field, value] texts");
    digest.add(field[0].get<std::string>(), field[1].get<std::string>());
  }
  return digest;
}

std::optional<std::string> RunDigest::differenceFrom(const RunDigest& recorded) const {
  // Only the shared positions are compared here, so that a digest of 3 fields can be set against
  // one of 5 without reading past its end.
  const std::size_t common = std::min(fields.size(), recorded.fields.size());
  for (std::size_t i = 0; i < common; ++i) {
    const auto& [name, value] = fields[i];
    const auto& [recordedName, recordedValue] = recorded.fields[i];
    // Names come first: values under different names say nothing about each other.
    if (name != recordedName)
      return "the fields differ: \"" + name + "\" where the recording has \"" + recordedName + "\"";
    if (value != recordedValue) return name + " is " + value + ", recorded " + recordedValue;
  }
  // Reached only when the shared fields agree, so a specific difference is reported in preference
  // to a count.
  if (fields.size() != recorded.fields.size())
    return "the digest has " + std::to_string(fields.size()) + " fields, the recording " +
           std::to_string(recorded.fields.size());
  return std::nullopt;
}

}  // namespace blz
