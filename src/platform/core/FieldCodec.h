/*
 * Maps each C++ field type to the code that decodes it from JSON, chosen at compile time by
 * specialising FieldCodec. Simple types check the JSON kind and store the value; lists decode each
 * element with the codec of the element type, so they nest. A type without a specialisation is
 * looked up in the type registry, as an enum or as a record. References are left empty and filled
 * by callbacks that hold the address of the field, so a decoded instance must stay where it is
 * until the DecodeContext has run them.
 */
#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/AssetLibrary.h"
#include "platform/core/DecodeContext.h"
#include "platform/core/Errors.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace blz {

class SceneObject;
class Behaviour;

// Decoding of one field value from a content file. Errors throw FieldError with what was
// expected; the loader adds the file, object and field.
namespace detail {
std::string jsonSnippet(const nlohmann::json& value);
// Does not return, so the code after a failed check can rely on the value having the right kind.
[[noreturn]] void expected(const char* what, const nlohmann::json& value);
float number(const nlohmann::json& value);
// The instance must really be of the given type: it travels as a bare pointer, and the field
// decoders write through it.
void decodeRecord(std::type_index type, void* instance, const nlohmann::json& value,
                  DecodeContext& context);
// Returns the member's number in a wide type that FieldCodec casts back to the enum.
long long decodeEnum(std::type_index type, const nlohmann::json& value);
// A whole number that fits an int; anything else is a FieldError.
int wholeNumber(const nlohmann::json& value);
std::string assetName(const nlohmann::json& value);
// "path" or "path:ComponentType": the component of type `matches` on the object at path.
void deferComponent(const nlohmann::json& value, DecodeContext& context,
                    std::function<bool(const Behaviour&)> matches,
                    std::function<void(Behaviour&)> assign);
// The callback may run after this call has returned, so what it refers to must still exist then.
void deferObject(const nlohmann::json& value, DecodeContext& context,
                 std::function<void(SceneObject&)> assign);
// The glm type gives the length, and the list must match it exactly: two or four numbers for a
// vec3 are refused with the caller's text. A bad element is reported by number() instead, without
// its index.
template <class V>
V vector(const nlohmann::json& value, const char* what) {
  constexpr int n = V::length();
  if (!value.is_array() || value.size() != static_cast<std::size_t>(n)) expected(what, value);
  V out;
  for (int i = 0; i < n; ++i) out[i] = number(value[i]);
  return out;
}
}  // namespace detail

// The fallback for types with no codec of their own. Such a type compiles without being
// registered, and the missing entry shows up only as a FieldError when a value is decoded.
template <class T>
struct FieldCodec {
  static void decode(T& out, const nlohmann::json& value, DecodeContext& context) {
    if constexpr (std::is_enum_v<T>) {
      out = static_cast<T>(detail::decodeEnum(std::type_index(typeid(T)), value));
    } else {
      detail::decodeRecord(std::type_index(typeid(T)), &out, value, context);
    }
  }
};

template <>
struct FieldCodec<bool> {
  static void decode(bool& out, const nlohmann::json& value, DecodeContext&) {
    // Numbers do not stand in for truth values: 0 and 1 are refused.
    if (!value.is_boolean()) detail::expected("true or false", value);
    out = value.get<bool>();
  }
};

template <>
struct FieldCodec<int> {
  static void decode(int& out, const nlohmann::json& value, DecodeContext&) {
    out = detail::wholeNumber(value);
  }
};

template <>
struct FieldCodec<float> {
  static void decode(float& out, const nlohmann::json& value, DecodeContext&) {
    out = detail::number(value);
  }
};

template <>
struct FieldCodec<double> {
  static void decode(double& out, const nlohmann::json& value, DecodeContext&) {
    out = detail::number(value);
  }
};

template <>
struct FieldCodec<std::string> {
  static void decode(std::string& out, const nlohmann::json& value, DecodeContext&) {
    // Nothing is converted to text: 5 is refused, "5" is accepted.
    if (!value.is_string()) detail::expected("a text", value);
    out = value.get<std::string>();
  }
};

template <>
struct FieldCodec<glm::vec2> {
  static void decode(glm::vec2& out, const nlohmann::json& value, DecodeContext&) {
    out = detail::vector<glm::vec2>(value, "a list of 2 numbers");
  }
};

template <>
struct FieldCodec<glm::vec3> {
  static void decode(glm::vec3& out, const nlohmann::json& value, DecodeContext&) {
    out = detail::vector<glm::vec3>(value, "a list of 3 numbers");
  }
};

template <>
struct FieldCodec<glm::vec4> {
  static void decode(glm::vec4& out, const nlohmann::json& value, DecodeContext&) {
    out = detail::vector<glm::vec4>(value, "a list of 4 numbers");
  }
};

// [pitch, yaw, roll] in degrees, or {"quat": [x, y, z, w]}.
template <>
struct FieldCodec<glm::quat> {
  static void decode(glm::quat& out, const nlohmann::json& value, DecodeContext& context);
};

// [r, g, b], [r, g, b, a] in 0..1, or "#rrggbb" / "#rrggbbaa".
template <>
struct FieldCodec<Color> {
  static void decode(Color& out, const nlohmann::json& value, DecodeContext& context);
};

// Replaces the whole list; nothing is merged with the elements it held before. A failing element
// is named by its index from 0, so a text in second place of a list of ints reads "[1]: expected a
// whole number, got ...".
template <class T>
struct FieldCodec<std::vector<T>> {
  static void decode(std::vector<T>& out, const nlohmann::json& value, DecodeContext& context) {
    if (!value.is_array()) detail::expected("a list", value);
    // Sized before decoding: deferred references keep pointers into the list.
    if (!out.empty()) context.replacingList();
    // Must come after replacingList: callbacks from an earlier decode of this list may still point
    // at the elements dropped here. Clearing first also makes resize build fresh elements, so none
    // keeps an old value.
    out.clear();
    out.resize(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
      // Built in steps: GCC 12 misreads "[" + std::to_string(i) as an overlapping copy.
      std::string element = "[";
      element += std::to_string(i);
      element += ']';
      context.enterElement(element);
      try {
        FieldCodec<T>::decode(out[i], value[i], context);
      } catch (const FieldError& e) {
        // Leaves the element on the failing path as well, so that enter and leave stay paired.
        context.leaveElement();
        throw FieldError(element + ": " + e.what());
      }
      context.leaveElement();
    }
  }
};

template <class T>
struct FieldCodec<Ref<T>> {
  static void decode(Ref<T>& out, const nlohmann::json& value, DecodeContext& context) {
    // Emptied first, so that null means no target and an old target does not linger while the new
    // one is still to be resolved.
    out.reset();
    if (value.is_null()) return;
    if constexpr (std::is_same_v<T, SceneObject>) {
      // Captures the field by reference: the target is written straight into it later, which is
      // why it must not move in between.
      detail::deferObject(value, context,
                          [&out](SceneObject& target) { out = Ref<SceneObject>(&target); });
    } else {
      // The dynamic_cast test also accepts classes derived from T, so a field of a base type can
      // hold any of them. Only a component that passed it reaches the second callback, whose cast
      // therefore succeeds.
      detail::deferComponent(
          value, context, [](const Behaviour& b) { return dynamic_cast<const T*>(&b) != nullptr; },
          [&out](Behaviour& target) { out = Ref<T>(dynamic_cast<T*>(&target)); });
    }
  }
};

template <class T>
struct FieldCodec<AssetRef<T>> {
  static void decode(AssetRef<T>& out, const nlohmann::json& value, DecodeContext& context) {
    // Clears both name and asset, so null leaves an empty reference.
    out = {};
    if (value.is_null()) return;
    out.name = detail::assetName(value);
    AssetLibrary& assets = context.assets();
    // Without a loader for T the name is kept and the asset stays empty; that is no error, and the
    // name is not reported to the context.
    if (!assets.hasLoader<T>()) return;
    out.asset = assets.get<T>(out.name);
    if (!out.asset) throw FieldError("unknown asset \"" + out.name + "\"");
    // Reached only when the asset was found, so the context hears of no unknown names.
    context.assetNamed(typeid(T), out.name);
  }
};

}  // namespace blz
