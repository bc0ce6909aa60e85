/*
 * Turns a folder of JSON files into a list of house ads that is never empty. Each file is parsed
 * and then checked field by field; the first bad field throws `BadField`, which `fromFolder`
 * catches so that one faulty file costs only itself. Callers then ask `forFormat` for indexes and
 * fetch the creatives by index.
 */
#include "platform/ads/AdCreatives.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/core/ContentFile.h"
#include "platform/core/Log.h"

namespace blz {
namespace {

// The one exception type `fromFolder` catches around `creativeOf`. The readers below therefore
// test a value's type before converting it, since the JSON library's own exceptions would pass
// that catch and end the whole read.
struct BadField : std::runtime_error {
  using std::runtime_error::runtime_error;
};

Color colourFrom(const nlohmann::json& value, const std::string& field) {
  unsigned r = 0, g = 0, b = 0, a = 255;
  const std::string text = value.is_string() ? value.get<std::string>() : "";
  // The length is checked first because the six-digit pattern would also match the start of a
  // longer text. "#ff8000" gives 255, 128, 0 and the preset alpha 255, so the colour is (1, 0.502,
  // 0, 1).
  const bool ok =
      (text.size() == 7 && std::sscanf(text.c_str(), "#%2x%2x%2x", &r, &g, &b) == 3) ||
      (text.size() == 9 && std::sscanf(text.c_str(), "#%2x%2x%2x%2x", &r, &g, &b, &a) == 4);
  if (!ok) throw BadField(field + ": expected a colour \"#rrggbb\" or \"#rrggbbaa\"");
  return Color(r / 255.f, g / 255.f, b / 255.f, a / 255.f);
}

glm::vec2 pairFrom(const nlohmann::json& value, const std::string& field) {
  if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
    throw BadField(field + ": expected two numbers [x, y]");
  return {value[0].get<float>(), value[1].get<float>()};
}

// A missing field reads as empty text, which `creativeOf` refuses for the headline but accepts for
// the body and the action.
std::string textFrom(const nlohmann::json& doc, const char* field) {
  if (!doc.contains(field)) return "";
  if (!doc[field].is_string()) throw BadField(std::string(field) + ": expected a text");
  return doc[field].get<std::string>();
}

ImageShape shapeFrom(const nlohmann::json& value, const std::string& field) {
  static const std::pair<const char*, ImageShape> names[] = {
      {"Rectangle", ImageShape::Rectangle},
      {"RoundedRectangle", ImageShape::RoundedRectangle},
      {"Circle", ImageShape::Circle},
      {"Heart", ImageShape::Heart},
      {"Arrow", ImageShape::Arrow}};
  for (const auto& [name, shape] : names)
    if (value.is_string() && value.get<std::string>() == name) return shape;
  throw BadField(field + ": expected Rectangle, RoundedRectangle, Circle, Heart or Arrow");
}

AdCreative::Shape shapeOf(const nlohmann::json& item, const std::string& where) {
  if (!item.is_object()) throw BadField(where + ": expected an object");
  AdCreative::Shape s;
  s.shape = item.contains("shape") ? shapeFrom(item["shape"], where + ".shape") : s.shape;
  // `at`, `size` and `color` are required: a missing one becomes a JSON null, which the reader
  // rejects under the field's full name. `shape` and `rotation` fall back to the struct's
  // defaults.
  s.at = pairFrom(item.value("at", nlohmann::json()), where + ".at");
  s.size = pairFrom(item.value("size", nlohmann::json()), where + ".size");
  if (item.contains("rotation")) {
    if (!item["rotation"].is_number()) throw BadField(where + ".rotation: expected a number");
    s.rotation = item["rotation"].get<float>();
  }
  s.color = colourFrom(item.value("color", nlohmann::json()), where + ".color");
  return s;
}

void readFormats(const nlohmann::json& doc, AdCreative& c) {
  if (!doc.contains("formats")) return;
  const auto& formats = doc["formats"];
  if (!formats.is_array()) throw BadField("formats: expected a list");
  // Without a list the ad keeps all three formats; with one it starts from none, so ["banner"]
  // means banner only and an empty list means no format.
  c.banner = c.interstitial = c.rewarded = false;
  for (const auto& f : formats) {
    const std::string name = f.is_string() ? f.get<std::string>() : "";
    if (name == "banner")
      c.banner = true;
    else if (name == "interstitial")
      c.interstitial = true;
    else if (name == "rewarded")
      c.rewarded = true;
    else
      throw BadField("formats: expected banner, interstitial or rewarded");
  }
}

AdCreative creativeOf(const nlohmann::json& doc, const std::string& id) {
  if (!doc.is_object()) throw BadField("the file: expected a JSON object");
  AdCreative c;
  c.id = id;
  c.headline = textFrom(doc, "headline");
  c.body = textFrom(doc, "body");
  c.action = textFrom(doc, "action");
  if (c.headline.empty()) throw BadField("headline: expected a text that is not empty");
  if (doc.contains("background")) c.background = colourFrom(doc["background"], "background");
  if (doc.contains("accent")) c.accent = colourFrom(doc["accent"], "accent");
  readFormats(doc, c);
  if (doc.contains("picture")) {
    if (!doc["picture"].is_array()) throw BadField("picture: expected a list of shapes");
    // The index goes into the field name, so a bad colour in the third shape is reported as
    // "picture[2].color".
    for (std::size_t i = 0; i < doc["picture"].size(); ++i)
      c.picture.push_back(shapeOf(doc["picture"][i], "picture[" + std::to_string(i) + "]"));
  }
  return c;
}

AdCreative standIn() {
  AdCreative c;
  c.id = "blazeline";
  c.headline = "BLAZELINE";
  c.body = "Ten cities are waiting for their fire crew.";
  c.action = "PLAY";
  return c;
}

}  // namespace

AdCreatives::AdCreatives() : creatives_{standIn()} {}

AdCreatives AdCreatives::fromFolder(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  // Directory order is unspecified; sorting keeps the indexes the same between runs over the same
  // files.
  std::sort(files.begin(), files.end());
  AdCreatives result;
  result.creatives_.clear();
  for (const auto& file : files) {
    nlohmann::json doc;
    try {
      // The flags turn off exceptions and allow comments. Malformed text gives a discarded value,
      // which `creativeOf` reports as not being a JSON object.
      doc = nlohmann::json::parse(ContentFile::read(file), nullptr, false, true);
    } catch (const ContentFileError& e) {
      Log::error(std::string("house ad ") + e.what() + "; it is left out");
      continue;
    }
    try {
      // The file name without its extension becomes the id: "garage.json" gives "garage".
      result.creatives_.push_back(creativeOf(doc, file.stem().string()));
    } catch (const BadField& e) {
      Log::error("house ad " + file.string() + ": " + e.what() + "; it is left out");
    }
  }
  if (result.creatives_.empty()) {
    Log::warning("no house ads in " + folder.string() + ": every ad shows the stand-in");
    result.creatives_.push_back(standIn());
  }
  return result;
}

std::vector<std::size_t> AdCreatives::forFormat(AdFormat format) const {
  std::vector<std::size_t> out;
  for (std::size_t i = 0; i < creatives_.size(); ++i) {
    const AdCreative& c = creatives_[i];
    if ((format == AdFormat::Banner && c.banner) ||
        (format == AdFormat::Interstitial && c.interstitial) ||
        (format == AdFormat::Rewarded && c.rewarded))
      out.push_back(i);
  }
  // When no creative allows the format, index 0 is offered whatever its own formats say, so the
  // caller always has one to pick. With ad 0 for banners only and ad 1 for all formats, Banner
  // gives {0, 1} and Rewarded gives {1}.
  if (out.empty()) out.push_back(0);
  return out;
}

}  // namespace blz
