/*
 * Turns parsed JSON into typed values for the field codecs and refuses whatever does not fit with
 * a FieldError. Plain values are checked and returned at once. Records are walked key by key
 * through the type registry, where the decoder of each field does the work, and a failure gathers
 * the names of the enclosing fields on its way out. References to objects and components get their
 * form checked here, then go to the DecodeContext with a callback that stores the target.
 */
#include "platform/core/FieldCodec.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

#include "platform/core/Behaviour.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeRegistry.h"

namespace blz {
namespace detail {

// Keeps a quoted value to 40 bytes at most: a longer dump is cut to 37 and three dots.
std::string jsonSnippet(const nlohmann::json& value) {
  std::string text = value.dump();
  if (text.size() > 40) text = text.substr(0, 37) + "...";
  return text;
}

void expected(const char* what, const nlohmann::json& value) {
  throw FieldError(std::string("expected ") + what + ", got " + jsonSnippet(value));
}

float number(const nlohmann::json& value) {
  if (!value.is_number()) expected("a number", value);
  const double wide = value.get<double>();
  // Written as a negated "at most" test so that NaN, which fails the comparison, is refused too.
  // 1e39 is a fine double but lies above the float maximum of about 3.4e38, so it ends here as an
  // error.
  if (!(std::abs(wide) <= std::numeric_limits<float>::max()))
    expected("a number within the range of a float", value);
  return static_cast<float>(wide);
}

int wholeNumber(const nlohmann::json& value) {
  // Goes by how the number is stored: 3.0 is held as floating point and is refused although its
  // value is whole.
  if (!value.is_number_integer()) expected("a whole number", value);
  constexpr auto lowest = std::numeric_limits<int>::min();
  constexpr auto highest = std::numeric_limits<int>::max();
  // The library keeps unsigned and signed integers apart, so each is compared in its own type.
  // Read as signed, 18446744073709551615 would turn into -1 and pass the range test.
  const bool fits =
      value.is_number_unsigned()
          ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(highest)
          : value.get<std::int64_t>() >= lowest && value.get<std::int64_t>() <= highest;
  if (!fits) expected("a whole number from -2147483648 to 2147483647", value);
  return static_cast<int>(value.get<std::int64_t>());
}

// Fills only the fields that the JSON object names; the others keep what the instance already
// holds.
void decodeRecord(std::type_index type, void* instance, const nlohmann::json& value,
                  DecodeContext& context) {
  const TypeInfo* info = TypeRegistry::global().find(type);
  if (!info)
    throw FieldError("no content format for " + readableTypeName(typeid(void)) + " values");
  if (!value.is_object()) expected(("a " + info->name + " object").c_str(), value);
  for (auto it = value.begin(); it != value.end(); ++it) {
    // Passed over before the look-up, which would refuse the key as an unknown field.
    if (it.key() == "comment") continue;
    const FieldInfo* field = info->field(it.key());
    if (!field)
      throw FieldError("unknown field \"" + it.key() + "\" of " + info->name + " (" +
                       info->fieldList() + ")");
    context.enterElement(it.key());
    try {
      field->decode(instance, *it, context);
    } catch (const FieldError& e) {
      // Pairs with enterElement on the failing path too, before the error moves outwards. Each
      // level puts its key in front: a bad "x" inside "spawn" reads "spawn: x: expected a number,
      // got true".
      context.leaveElement();
      throw FieldError(it.key() + ": " + e.what());
    }
    context.leaveElement();
  }
}

long long decodeEnum(std::type_index type, const nlohmann::json& value) {
  const EnumInfo* info = TypeRegistry::global().findEnum(type);
  if (!info) throw FieldError("this enum has no registered members");
  if (!value.is_string()) expected(("a member of " + info->name).c_str(), value);
  const std::string member = value.get<std::string>();
  // A pointer, so that a member whose value is 0 can be told from a name that is not registered.
  const long long* v = info->valueOf(member);
  if (!v) throw FieldError("unknown enum member \"" + member + "\" of " + info->name);
  return *v;
}

std::string assetName(const nlohmann::json& value) {
  if (!value.is_string()) expected("an asset name", value);
  return value.get<std::string>();
}

void deferObject(const nlohmann::json& value, DecodeContext& context,
                 std::function<void(SceneObject&)> assign) {
  if (!value.is_string()) expected("an object path", value);
  context.deferReference(value.get<std::string>(), std::move(assign));
}

void deferComponent(const nlohmann::json& value, DecodeContext& context,
                    std::function<bool(const Behaviour&)> matches,
                    std::function<void(Behaviour&)> assign) {
  if (!value.is_string()) expected("a component path (\"Path/To/Object:Type\")", value);
  std::string path = value.get<std::string>();
  std::string typeName;
  // Splits at the last colon: "Yard/Gate:Door" gives the path "Yard/Gate" and the type "Door".
  // Without a colon, or with nothing after it, the type name stays empty and the field's own type
  // alone decides.
  if (auto colon = path.rfind(':'); colon != std::string::npos) {
    typeName = path.substr(colon + 1);
    path.resize(colon);
  }
  const TypeInfo* named = nullptr;
  if (!typeName.empty()) {
    named = TypeRegistry::global().find(typeName);
    // A wrong type name fails while the field is being decoded, before its path is handed over.
    // The callback below relies on isInstance being set.
    if (!named || !named->isInstance)
      throw FieldError("unknown component type \"" + typeName + "\"");
  }
  // Captures copies, because the locals and parameters here are gone once this function returns.
  // The first component that fits both the field's type and the named type, if there is one, is
  // assigned and ends the search.
  context.deferReference(path, [=](SceneObject& target) {
    for (auto& c : target.allComponents())
      if (matches(*c) && (!named || named->isInstance(*c))) return assign(*c);
    throw FieldError("no fitting component" +
                     (typeName.empty() ? std::string() : " \"" + typeName + "\"") + " on " +
                     target.path());
  });
}

}  // namespace detail

void FieldCodec<glm::quat>::decode(glm::quat& out, const nlohmann::json& value, DecodeContext&) {
  if (value.is_object() && value.contains("quat")) {
    const glm::vec4 q = detail::vector<glm::vec4>(value["quat"], "a list of 4 numbers");
    // Content lists x, y, z, w while the glm constructor takes w first. Normalising accepts other
    // lengths: [0, 0, 0, 2] becomes w = 1.
    out = glm::normalize(glm::quat(q.w, q.x, q.y, q.z));
    return;
  }
  out = quatFromEuler(detail::vector<glm::vec3>(
      value, "[pitch, yaw, roll] in degrees or {\"quat\": [x, y, z, w]}"));
}

void FieldCodec<Color>::decode(Color& out, const nlohmann::json& value, DecodeContext&) {
  if (value.is_string()) {
    const std::string text = value.get<std::string>();
    unsigned r = 0, g = 0, b = 0, a = 255;
    // The length picks the form, since sscanf alone would match the first three pairs of
    // "#ff800080" and ignore the fourth. "#ff8000" gives 1, about 0.5, 0, and keeps the preset
    // alpha of 255, which becomes 1.
    const bool ok =
        (text.size() == 7 && std::sscanf(text.c_str(), "#%2x%2x%2x", &r, &g, &b) == 3) ||
        (text.size() == 9 && std::sscanf(text.c_str(), "#%2x%2x%2x%2x", &r, &g, &b, &a) == 4);
    if (!ok) detail::expected("a colour \"#rrggbb\" or \"#rrggbbaa\"", value);
    out = Color(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
    return;
  }
  if (!value.is_array() || (value.size() != 3 && value.size() != 4))
    detail::expected("a colour [r, g, b], [r, g, b, a] or \"#rrggbb\"", value);
  out = Color(detail::number(value[0]), detail::number(value[1]), detail::number(value[2]),
              value.size() == 4 ? detail::number(value[3]) : 1.0f);
}

}  // namespace blz
