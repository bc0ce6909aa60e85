/*
 * Turns a run's starting conditions into one JSON object and back. Writing is a plain mapping of
 * the fields. Reading trusts no value: it checks the format marker, then the version, then each
 * field's type and range before converting it. The first problem throws RecordingError, so a
 * caller gets a complete header or none. Both directions share nameOf and the layout of "prefs",
 * which must stay in step.
 */
#include "platform/replay/RecordingHeader.h"

#include <cmath>
#include <limits>

#include "platform/replay/InputEventCodec.h"

namespace blz {
namespace {

using nlohmann::json;

}  // namespace

// Never returns null: LocalNetwork breaks out to the final return, which also catches a value
// outside the enum.
const char* RecordingHeader::nameOf(Reachability r) {
  switch (r) {
    case Reachability::None:
      return "None";
    case Reachability::CarrierData:
      return "CarrierData";
    case Reachability::LocalNetwork:
      break;
  }
  return "LocalNetwork";
}

// Compares against nameOf, so the spellings live in one place and the match is case-sensitive. A
// new enum value needs an entry in this list as well as in nameOf.
Reachability RecordingHeader::reachabilityNamed(const json& value) {
  for (Reachability r : {Reachability::None, Reachability::CarrierData, Reachability::LocalNetwork})
    if (value.is_string() && value.get<std::string>() == nameOf(r)) return r;
  throw RecordingError("\"reachability\" must be None, CarrierData or LocalNetwork");
}

namespace {

// The const operator[] must not be given an absent key, hence the check first. The result refers
// into `line` and lives only as long as it does.
const json& member(const json& line, const char* name) {
  if (!line.contains(name)) throw RecordingError(std::string("missing field \"") + name + "\"");
  return line[name];
}

int screenSide(const json& value) {
  // Accepts 1 to 65536. The range is tested on the wide type, because narrowing first would turn
  // 4294967297 into 1.
  if (!value.is_number_integer() || value.get<long long>() < 1 || value.get<long long>() > 1 << 16)
    throw RecordingError("\"screen\" must be [width, height] in pixels");
  return value.get<int>();
}

// Integers stay JSON integers and floats JSON floats, so a replay restores each key's kind.
json preferencesJson(const PreferenceMap& values) {
  // Starts as an object so that an empty store is written as {} and not null, which
  // preferencesFrom rejects.
  json out = json::object();
  for (const auto& [key, value] : values) {
    if (const int* number = std::get_if<int>(&value))
      out[key] = *number;
    else
      out[key] = static_cast<double>(std::get<float>(value));
  }
  return out;
}

PreferenceMap preferencesFrom(const json& values) {
  if (!values.is_object()) throw RecordingError("\"prefs\" must be an object of keys");
  PreferenceMap out;
  for (auto it = values.begin(); it != values.end(); ++it) {
    const json& v = it.value();
    // The library counts unsigned numbers as integers too, and parses non-negative ones as
    // unsigned. So -5 passes here, 5 passes in the next branch, and 3000000000 fits neither and
    // throws. A double beyond float's range, such as 1e39, also throws instead of being converted.
    if (v.is_number_integer() && v.get<long long>() >= std::numeric_limits<int>::min() &&
        v.get<long long>() <= std::numeric_limits<int>::max() && !v.is_number_unsigned())
      out.emplace(it.key(), v.get<int>());
    else if (v.is_number_unsigned() && v.get<std::uint64_t>() <= std::numeric_limits<int>::max())
      out.emplace(it.key(), v.get<int>());
    else if (v.is_number_float() && std::abs(v.get<double>()) <= std::numeric_limits<float>::max())
      out.emplace(it.key(), static_cast<float>(v.get<double>()));
    else if (v.is_null())  // a NaN
      out.emplace(it.key(), std::numeric_limits<float>::quiet_NaN());
    else
      throw RecordingError("\"prefs\": \"" + it.key() + "\" must be an int or a float");
  }
  return out;
}

}  // namespace

json RecordingHeader::toJson() const {
  // The library makes an object of a list of string-keyed pairs, while the two numbers under
  // "screen" become an array such as [1280, 720].
  return {{"recording", kFormat},
          {"version", kVersion},
          {"seed", seed},
          {"scene", scene},
          {"screen", {screenWidth, screenHeight}},
          {"reachability", nameOf(reachability)},
          {"skipSplashWait", skipSplashWait},
          {"prefs", preferencesJson(preferences)}};
}

RecordingHeader RecordingHeader::fromJson(const json& line) {
  // Tested before any other field, so that an unrelated file is reported as such and not as a
  // recording with a missing field.
  if (!line.is_object() || !line.contains("recording") || line["recording"] != kFormat)
    throw RecordingError("not a Blazeline input recording");
  // Only an exact match passes: older and newer versions are both refused. dump() can print the
  // version found whatever its JSON type.
  if (member(line, "version") != kVersion)
    throw RecordingError("recorded in format version " + member(line, "version").dump() +
                         "; this game reads version " + std::to_string(kVersion));
  RecordingHeader header;
  const json& seed = member(line, "seed");
  // Parsed seeds from 0 up are unsigned; the second test admits a non-negative number held as
  // signed. 7.0 is a float and is refused.
  if (!seed.is_number_unsigned() && !(seed.is_number_integer() && seed.get<long long>() >= 0))
    throw RecordingError("\"seed\" must be a whole number from 0 up");
  header.seed = seed.get<std::uint64_t>();
  const json& scene = member(line, "scene");
  if (!scene.is_string() || scene.get<std::string>().empty())
    throw RecordingError("\"scene\" must be a scene name");
  header.scene = scene.get<std::string>();
  const json& screen = member(line, "screen");
  if (!screen.is_array() || screen.size() != 2)
    throw RecordingError("\"screen\" must be [width, height] in pixels");
  header.screenWidth = screenSide(screen[0]);
  header.screenHeight = screenSide(screen[1]);
  header.reachability = reachabilityNamed(member(line, "reachability"));
  const json& skip = member(line, "skipSplashWait");
  if (!skip.is_boolean()) throw RecordingError("\"skipSplashWait\" must be true or false");
  header.skipSplashWait = skip.get<bool>();
  header.preferences = preferencesFrom(member(line, "prefs"));
  return header;
}

}  // namespace blz
