/*
 * Turns a content file's binding into a live reference to a component and calls the bound
 * operation on it. Decoding happens in two stages: the JSON shape and the type name are checked at
 * once, while the target and any object argument are filled in by callbacks that the DecodeContext
 * runs when the scene's objects exist. Until then the target is unset, and invoke returns false.
 * The type registry is consulted in both stages and again at each call.
 */
#include "platform/core/Binding.h"

#include "platform/core/Behaviour.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeRegistry.h"

namespace blz {
namespace {

// The whole-number test comes before the general one because is_number is also true for integers:
// 3 goes through wholeNumber and 3.5 through number.
OpArg argumentFrom(const nlohmann::json& value) {
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_number_integer()) return detail::wholeNumber(value);
  if (value.is_number()) return detail::number(value);
  if (value.is_string()) return value.get<std::string>();
  detail::expected("a number, flag or text argument", value);
}

// Whole numbers also fit a Float parameter, so "arg": 2 is accepted there, and an Int parameter
// also takes text.
bool argumentFits(ArgKind kind, const OpArg& arg) {
  switch (kind) {
    case ArgKind::None:
      return std::holds_alternative<std::monostate>(arg);
    case ArgKind::Int:
      return std::holds_alternative<int>(arg) || std::holds_alternative<std::string>(arg);
    case ArgKind::Float:
      return std::holds_alternative<float>(arg) || std::holds_alternative<int>(arg);
    case ArgKind::Bool:
      return std::holds_alternative<bool>(arg);
    case ArgKind::Text:
      return std::holds_alternative<std::string>(arg);
    case ArgKind::Object:
      return std::holds_alternative<Ref<SceneObject>>(arg);
  }
  return false;
}

}  // namespace

bool Binding::invoke(const OpArg& value) const {
  Behaviour* t = target.get();
  if (!t) return false;
  // A bound argument wins over the caller's value, which is used only when the binding holds none.
  const OpArg& arg = std::holds_alternative<std::monostate>(argument) ? value : argument;
  const TypeInfo* info = TypeRegistry::global().typeOf(*t);
  const OperationInfo* op = info ? info->operation(operation) : nullptr;
  // A bound operation without a parameter ignores the caller's value.
  if (op && op->argument == ArgKind::None) return t->invoke(operation);
  return t->invoke(operation, arg);
}

void FieldCodec<Binding>::decode(Binding& out, const nlohmann::json& value,
                                 DecodeContext& context) {
  if (!value.is_object() || !value.contains("target") || !value["target"].is_string() ||
      !value.contains("op") || !value["op"].is_string())
    detail::expected("a binding {\"target\": \"Path:Type\", \"op\": \"Name\"}", value);
  out = {};
  out.operation = value["op"].get<std::string>();
  if (value.contains("arg") && value["arg"].is_object()) {
    // {"object": "Path"}: an object of the scene, found once the scene is built.
    const nlohmann::json& arg = value["arg"];
    if (!arg.contains("object") || !arg["object"].is_string())
      detail::expected("an argument {\"object\": \"Path\"}", arg);
    // The callback keeps a reference to out, so the Binding must stay at the same address until
    // the deferred references are resolved.
    context.deferReference(arg["object"].get<std::string>(), [&out](SceneObject& object) {
      out.argument = Ref<SceneObject>(&object);
    });
  } else if (value.contains("arg")) {
    out.argument = argumentFrom(value["arg"]);
  }

  std::string path = value["target"].get<std::string>();
  std::string typeName;
  // Splitting at the last colon turns "Menu/Panel:gameManager" into path "Menu/Panel" and type
  // "gameManager". Without a colon the type stays empty and any component of the object may match.
  if (auto colon = path.rfind(':'); colon != std::string::npos) {
    typeName = path.substr(colon + 1);
    path.resize(colon);
  }
  const TypeInfo* named = typeName.empty() ? nullptr : TypeRegistry::global().find(typeName);
  if (!typeName.empty() && (!named || !named->isInstance))
    throw FieldError("unknown component type \"" + typeName + "\"");

  context.deferReference(path, [&out, named, typeName](SceneObject& object) {
    // The first component of the wanted type that has the operation becomes the target. An
    // argument that doesn't fit fails the load there, without trying later components.
    for (auto& c : object.allComponents()) {
      if (named && !named->isInstance(*c)) continue;
      const TypeInfo* info = TypeRegistry::global().typeOf(*c);
      const OperationInfo* op = info ? info->operation(out.operation) : nullptr;
      if (!op) continue;
      // A fixed argument must suit the parameter; without one the caller's value is passed.
      if (!std::holds_alternative<std::monostate>(out.argument) &&
          !argumentFits(op->argument, out.argument))
        throw FieldError("operation \"" + out.operation + "\" of " + info->name + " cannot take " +
                         describe(out.argument));
      out.target = Ref<Behaviour>(c.get());
      return;
    }
    throw FieldError("no operation \"" + out.operation + "\" on " +
                     (typeName.empty() ? "any component of " + object.path()
                                       : typeName + " of " + object.path()));
  });
}

}  // namespace blz
